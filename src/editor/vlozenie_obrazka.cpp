// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vlozenie_obrazka.h"

#include "dialog_suboru.h"
#include "zdielanie_editora.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {

// The formats whose own bytes are read, in this order: the file's EXIF
// stays with them; Qt's decoded image has lost it.
const char* const BajtoveFormaty[] = {"image/jpeg", "image/png", "image/gif", "image/bmp"};

std::optional<QString> LokalnySubor(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return std::nullopt;
}

// Image bytes of a type not named above (image/webp, image/x-ms-bmp ...):
// the reader knows a picture by its bytes, whatever its type is called.
std::optional<QString> InyObrazovyFormat(const QMimeData& data)
{
    for (const QString& format : data.formats())
        if (format.startsWith(QLatin1String("image/")))
            return format;
    return std::nullopt;
}

}  // namespace

TTvarObrazka TvarZariadenia()
{
    return {QSize(1, 1), QSize(128, 128), false};
}

TTvarObrazka TvarObrazka(EObrazok ktory)
{
    const QSize rozmer = RozmerObrazka(ktory);
    switch (ktory) {
    case EObrazok::Ok:
    case EObrazok::Zle:
        return {QSize(1, 1), rozmer, false};
    case EObrazok::Logo:
    case EObrazok::Pc:
    case EObrazok::PcFoto:
        break;
    }
    return {rozmer, rozmer, true};
}

bool MozeBytObrazok(const QMimeData& data)
{
    // A shared content dropped onto the editor is imported, not a picture.
    if (const std::optional<QString> subor = LokalnySubor(data))
        return !JeZdielanySubor(*subor);
    if (data.hasImage())
        return true;
    for (const char* format : BajtoveFormaty)
        if (data.hasFormat(QLatin1String(format)))
            return true;
    return InyObrazovyFormat(data).has_value();
}

bool JeLenAdresaObrazka(const QMimeData& data)
{
    if (MozeBytObrazok(data))
        return false;
    const QList<QUrl> adresy = data.urls();
    return std::any_of(adresy.begin(), adresy.end(), [](const QUrl& url) {
        return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    });
}

QString TextAdresyObrazka()
{
    return QCoreApplication::translate(
        "VlozenieObrazka",
        "Only the picture's address on the web came, not the picture. In the browser, right click the picture, "
        "\"Copy image\", and paste it here (Ctrl+V); or save it and import the file.");
}

TNacitanaFotka FotkaZDat(const QMimeData& data)
{
    if (const std::optional<QString> subor = LokalnySubor(data))
        return NacitajFotku(*subor);
    for (const char* format : BajtoveFormaty) {
        const QByteArray bajty = data.data(QLatin1String(format));
        if (!bajty.isEmpty())
            return NacitajFotku(bajty);
    }
    if (!data.hasImage())
        if (const std::optional<QString> format = InyObrazovyFormat(data))
            return NacitajFotku(data.data(*format));
    return FotkaZObrazka(qvariant_cast<QImage>(data.imageData()));
}

std::optional<QString> ZvolSuborObrazka(QWidget* rodic)
{
    QSettings nastavenia;
    const QString kluc = QStringLiteral("editor/priecinokObrazkov");
    // Where the last picture came from, else the user's pictures, else home.
    QString odkial = nastavenia.value(kluc).toString();
    for (const QString& inde : {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                QStandardPaths::writableLocation(QStandardPaths::HomeLocation)})
        if (odkial.isEmpty() || !QFileInfo(odkial).isDir())
            odkial = inde;
    const QString subor = ZvolSuborDialogom(
        rodic, QCoreApplication::translate("VlozenieObrazka", "Import a picture"), odkial,
        QCoreApplication::translate("VlozenieObrazka", "Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.PNG *.JPG *.JPEG *.GIF *.BMP);;All files (*)"));
    if (subor.isEmpty())
        return std::nullopt;
    nastavenia.setValue(kluc, QFileInfo(subor).absolutePath());
    return subor;
}

namespace {

QImage Orezany(const TOrezanieObrazka& dialog, const TFotka& fotka, const TTvarObrazka& tvar)
{
    // A crop in the place's shape is the model's crop; the whole picture of
    // another shape is fitted into the place, not stretched.
    if (dialog.CelyObrazok())
        return TOrezanieObrazka::Vysledok(fotka.Obrazok, fotka.Obrazok.rect(), tvar.Velkost);
    return Vyrez(fotka, dialog.Orez(), tvar.Velkost);
}

}  // namespace

std::optional<QImage> OrezObrazok(QWidget* rodic, const TFotka& fotka, const TTvarObrazka& tvar)
{
    TOrezanieObrazka dialog(fotka.Obrazok, tvar, rodic);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Orezany(dialog, fotka, tvar);
}

std::optional<TOrezanyObrazok> OrezObrazokSPopisom(QWidget* rodic, const TFotka& fotka, const TTvarObrazka& tvar,
                                                   const QString& popis)
{
    TOrezanieObrazka dialog(fotka.Obrazok, tvar, rodic);
    dialog.PytajPopis(popis);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TOrezanyObrazok{Orezany(dialog, fotka, tvar), dialog.Popis().value_or(popis)};
}
