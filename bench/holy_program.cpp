// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of the program's start and memory: a bare Qt program of its
// shape, written the shortest way. One 990 x 605 window with the program's
// buttons and labels and an 800 x 500 picture surface showing the title
// picture; a message box when a picture is missing. "1.hra" draws five
// device pictures, "2.hra" the computer and builds the answer boxes and the
// radio group, "Potvrď" draws the marks. Runs in the content folder.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

class TPlocha : public QWidget {
public:
    using QWidget::QWidget;
    QImage obraz{800, 500, QImage::Format_RGB32};

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, obraz); }
};

QFont Pismo(const char* meno, int pixelov, bool tucne = false)
{
    QFont pismo(QString::fromLatin1(meno));
    pismo.setPixelSize(pixelov);
    pismo.setBold(tucne);
    return pismo;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Edukačný softvér"));
    okno.setGeometry(94, 31, 990, 605);
    QPalette paleta = okno.palette();
    paleta.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0));
    okno.setPalette(paleta);
    okno.setAutoFillBackground(true);

    TPlocha plocha(&okno);
    plocha.setGeometry(16, 77, 800, 500);
    QLabel nadpis(QStringLiteral("Edukačný softvér na informatiku"), &okno);
    nadpis.setGeometry(88, 16, 680, 55);
    nadpis.setFont(Pismo("Times New Roman", 48, true));
    QPalette modra = nadpis.palette();
    modra.setColor(QPalette::WindowText, Qt::blue);
    nadpis.setPalette(modra);
    QLabel autori(QStringLiteral("© 2026 EduSoft"), &okno);
    autori.setGeometry(840, 544, 124, 21);
    autori.setFont(Pismo("Times New Roman", 19));
    QPushButton potvrd(QStringLiteral("Potvrď"), &okno);
    potvrd.setGeometry(824, 352, 160, 56);
    potvrd.setFont(Pismo("Times New Roman", 35));
    potvrd.hide();
    QPushButton hra1(QStringLiteral("1.hra: Vstup-Vystup"), &okno);
    hra1.setGeometry(824, 104, 160, 48);
    QPushButton hra2(QStringLiteral("2.hra: Zapájanie zariadení"), &okno);
    hra2.setGeometry(824, 160, 160, 49);
    QFont bezPatiek(QStringLiteral("Liberation Sans"));
    bezPatiek.setPointSizeF(okno.font().pointSizeF());
    hra1.setFont(bezPatiek);
    hra2.setFont(bezPatiek);

    const auto nakresli = [&](const QString& subor, int x, int y) {
        const QImage obrazok(subor);
        if (obrazok.isNull())
            QMessageBox::critical(&okno, okno.windowTitle(), subor + QStringLiteral(": no picture"));
        QPainter(&plocha.obraz).drawImage(x, y, obrazok);
        plocha.update();
    };
    plocha.obraz.fill(Qt::white);
    nakresli(QStringLiteral("logo.png"), 0, 0);

    // Game 2's controls, built when it first starts.
    std::vector<QWidget*> hra2Ovladace;
    bool druha = false;
    QObject::connect(&hra1, &QPushButton::clicked, [&] {
        druha = false;
        plocha.obraz.fill(Qt::white);
        for (int i = 0; i < 5; ++i)
            nakresli(QStringLiteral("%1.png").arg(i + 1), 50 + 138 * i, 120);
        potvrd.show();
        for (QWidget* ovladac : hra2Ovladace)
            ovladac->hide();
    });
    QObject::connect(&hra2, &QPushButton::clicked, [&] {
        druha = true;
        plocha.obraz.fill(Qt::white);
        nakresli(QStringLiteral("pc.png"), 0, 0);
        potvrd.show();
        if (hra2Ovladace.empty()) {
            for (int i = 0; i < 6; ++i) {
                hra2Ovladace.push_back(new QLineEdit(&okno));
                hra2Ovladace.back()->setGeometry(480 + 176 * (i % 2), 168 + 104 * (i / 2), 80, 23);
            }
            hra2Ovladace.push_back(new QLabel(QStringLiteral("\"USB\" má na obrázku číslo:"), &okno));
            hra2Ovladace.back()->move(456, 416);
            auto* skupina = new QGroupBox(&okno);
            skupina->setGeometry(480, 442, 40, 123);
            auto* stlpec = new QVBoxLayout(skupina);
            for (int i = 1; i <= 6; ++i)
                stlpec->addWidget(new QRadioButton(QString::number(i)));
            hra2Ovladace.push_back(skupina);
        }
        for (QWidget* ovladac : hra2Ovladace)
            ovladac->show();
    });
    QObject::connect(&potvrd, &QPushButton::clicked, [&] {
        if (druha) {  // the marks of an earlier answer go
            plocha.obraz.fill(Qt::white);
            nakresli(QStringLiteral("pc.png"), 0, 0);
        }
        for (int i = 0; i < 7; ++i)
            nakresli(QStringLiteral("ok.png"), 500 + 170 * (i % 2), 40 + 100 * (i / 2));
    });

    okno.show();
    return aplikacia.exec();
}
