#include "platno.h"

#include <QFontMetrics>
#include <QPainter>

TCanvas::TCanvas(const QFont& pismo) : obraz_(Sirka, Vyska, QImage::Format_RGB32), pismo_(pismo)
{
    obraz_.fill(Qt::white);
}

TCanvas::~TCanvas() = default;

// One painter stays open across a whole redraw; reading the surface closes it.
QPainter& TCanvas::Maliar()
{
    if (!maliar_) {
        maliar_ = std::make_unique<QPainter>(&obraz_);
        maliar_->setFont(pismo_);
    }
    return *maliar_;
}

const QImage& TCanvas::Obraz() const
{
    maliar_.reset();
    return obraz_;
}

void TCanvas::Zmenene()
{
    if (priZmene_)
        priZmene_();
}

void TCanvas::NastavFarbuStetca(QColor farba)
{
    stetec_ = farba;
}

void TCanvas::VyplnObdlznik(int vlavo, int hore, int vpravo, int dole)
{
    if (vpravo <= vlavo || dole <= hore)
        return;
    Maliar().fillRect(QRect(QPoint(vlavo, hore), QPoint(vpravo - 1, dole - 1)), stetec_);
    Zmenene();
}

void TCanvas::NapisText(int x, int y, const std::string& text)
{
    const QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter& p = Maliar();
    const QFontMetrics miery(p.font());
    p.fillRect(x, y, miery.horizontalAdvance(t), miery.height(), stetec_);
    p.setPen(Qt::black);
    p.drawText(x, y + miery.ascent(), t);
    Zmenene();
}

void TCanvas::NakresliObrazok(int x, int y, const QImage& obrazok)
{
    Maliar().drawImage(x, y, obrazok);
    Zmenene();
}
