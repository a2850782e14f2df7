// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pristupnost_plochy.h"

#include "image1.h"
#include "platno.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A place is an item of the scene: when it gets the focus Orca says its
// name alone, no role word after every step; asked where the pupil is, it
// adds the role and the place's number among all of them.
constexpr QAccessible::Role RolaMiesta = QAccessible::ListItem;

// One place of the surface. It holds no data of its own: what it says is
// asked of the surface each time, so it is never out of date.
class TRozhranieMiesta final : public QAccessibleInterface {
public:
    TRozhranieMiesta(TImage1& plocha, std::size_t index) : plocha_(&plocha), index_(index) {}

    bool isValid() const override { return plocha_ && index_ < plocha_->Pristupnost().Miesta().Miesta.size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        const QAccessibleInterface* rodic = parent();
        return rodic ? rodic->window() : nullptr;
    }
    QAccessibleInterface* parent() const override { return plocha_ ? QAccessible::queryAccessibleInterface(plocha_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text co) const override
    {
        if (co != QAccessible::Name || !isValid())
            return {};
        return QString::fromStdString(plocha_->Pristupnost().Miesta().Miesta[index_].Meno);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return isValid() ? plocha_->Pristupnost().NaObrazovke(plocha_->Pristupnost().Miesta().Miesta[index_].Obdlznik)
                         : QRect();
    }
    QAccessible::Role role() const override { return RolaMiesta; }
    QAccessible::State state() const override
    {
        QAccessible::State stav;
        if (!isValid()) {
            stav.invalid = true;
            return stav;
        }
        stav.focusable = true;
        stav.focused = plocha_->hasFocus() && plocha_->Pristupnost().Miesta().Zvyraznene == index_;
        stav.invisible = !plocha_->isVisible();
        return stav;
    }

private:
    QPointer<TImage1> plocha_;
    std::size_t index_;
};

// The surface: a canvas with the places as children.
class TRozhraniePlochy final : public QAccessibleWidget {
public:
    explicit TRozhraniePlochy(TImage1& plocha) : QAccessibleWidget(&plocha, QAccessible::Canvas) {}

    int childCount() const override { return static_cast<int>(Model().Miesta().Miesta.size()); }
    QAccessibleInterface* child(int i) const override
    {
        return i >= 0 ? Model().Dieta(static_cast<std::size_t>(i)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* dieta) const override { return Model().IndexDietata(dieta); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const auto& miesta = Model().Miesta().Miesta;
        for (std::size_t i = miesta.size(); i-- > 0;)
            if (Model().NaObrazovke(miesta[i].Obdlznik).contains(x, y))
                return Model().Dieta(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return Model().DietaSFokusom(); }

private:
    TPristupnostPlochy& Model() const { return static_cast<TImage1*>(widget())->Pristupnost(); }
};

QAccessibleInterface* RozhraniePlochy(const QString& trieda, QObject* objekt)
{
    if (trieda == QLatin1String("TImage1") && objekt && objekt->isWidgetType())
        return new TRozhraniePlochy(*static_cast<TImage1*>(objekt));
    return nullptr;
}

void Posli(QAccessibleInterface* rozhranie, QAccessible::Event udalost)
{
    QAccessibleEvent e(rozhranie, udalost);
    QAccessible::updateAccessibility(&e);
}

}  // namespace

TPristupnostPlochy::TPristupnostPlochy(TImage1& plocha) : plocha_(plocha)
{
    static const bool tovaren = (QAccessible::installFactory(RozhraniePlochy), true);
    Q_UNUSED(tovaren);
}

// The children are Qt's to delete once made (they are in its cache); the
// surface takes them along.
TPristupnostPlochy::~TPristupnostPlochy()
{
    for (const QAccessible::Id id : deti_)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

void TPristupnostPlochy::Nastav(TMiestaPlochy miesta, const QString& popis)
{
    // Qt announces a new description itself, and any description set.
    if (plocha_.accessibleDescription() != popis)
        plocha_.setAccessibleDescription(popis);

    // Places that go are told while they are still there.
    for (std::size_t i = deti_.size(); i-- > miesta.Miesta.size();)
        Odstran(i);
    deti_.resize(std::min(deti_.size(), miesta.Miesta.size()));

    const TMiestaPlochy stare = std::exchange(miesta_, std::move(miesta));
    deti_.resize(miesta_.Miesta.size(), 0);
    for (std::size_t i = 0; i < std::min(stare.Miesta.size(), miesta_.Miesta.size()); ++i) {
        if (!deti_[i] || stare.Miesta[i].Meno == miesta_.Miesta[i].Meno)
            continue;
        if (deti_[i] == oznameny_) {
            // Under the focus: a new object, which OznamFokus tells.
            Odstran(i);
            Posli(Dieta(i), QAccessible::ObjectCreated);
        } else {
            // A screen reader's cache forgets the old name.
            Posli(QAccessible::accessibleInterface(deti_[i]), QAccessible::NameChanged);
        }
    }
    for (std::size_t i = stare.Miesta.size(); i < miesta_.Miesta.size(); ++i)
        Posli(Dieta(i), QAccessible::ObjectCreated);
    OznamFokus();
}

void TPristupnostPlochy::ZiskalaFokus()
{
    QMetaObject::invokeMethod(&plocha_, [this] { OznamFokus(); }, Qt::QueuedConnection);
}

void TPristupnostPlochy::StratilaFokus()
{
    oznameny_ = 0;
}

QAccessibleInterface* TPristupnostPlochy::Dieta(std::size_t i)
{
    if (i >= miesta_.Miesta.size())
        return nullptr;
    if (deti_.size() < miesta_.Miesta.size())
        deti_.resize(miesta_.Miesta.size(), 0);
    if (!deti_[i])
        deti_[i] = QAccessible::registerAccessibleInterface(
            new TRozhranieMiesta(plocha_, i));
    return QAccessible::accessibleInterface(deti_[i]);
}

int TPristupnostPlochy::IndexDietata(const QAccessibleInterface* dieta) const
{
    for (std::size_t i = 0; i < deti_.size(); ++i)
        if (deti_[i] && QAccessible::accessibleInterface(deti_[i]) == dieta)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* TPristupnostPlochy::DietaSFokusom()
{
    return plocha_.hasFocus() && miesta_.Zvyraznene ? Dieta(*miesta_.Zvyraznene) : nullptr;
}

QRect TPristupnostPlochy::NaObrazovke(const QRect& naPloche) const
{
    const qreal sx = qreal(plocha_.width()) / TCanvas::Sirka;
    const qreal sy = qreal(plocha_.height()) / TCanvas::Vyska;
    const QRect vPloche(qRound(naPloche.x() * sx), qRound(naPloche.y() * sy), qRound(naPloche.width() * sx),
                        qRound(naPloche.height() * sy));
    return vPloche.translated(plocha_.mapToGlobal(QPoint(0, 0)));
}

void TPristupnostPlochy::OznamFokus()
{
    QAccessibleInterface* dieta = DietaSFokusom();
    if (!dieta)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(dieta);
    if (id == oznameny_)
        return;
    oznameny_ = id;
    Posli(dieta, QAccessible::Focus);
}

void TPristupnostPlochy::Odstran(std::size_t i)
{
    const QAccessible::Id id = std::exchange(deti_[i], 0);
    if (!id)
        return;
    if (id == oznameny_)
        oznameny_ = 0;
    Posli(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(id);
}
