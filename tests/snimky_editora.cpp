// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every page and dialog of the content editor into PNG files, to be
// looked at: the pages on a content with something to find, the crop, the
// choice of devices to try and the game trying them, the folder dialogs and
// every question and message the window asks or tells. Not a test: run it
// at each scale of the screen (tests/snimky-editora.sh does 100 % and 200 %).
//
//   snimky_editora OUTPUT-FOLDER

#include "editor_okno.h"

#include "dialog_exportu.h"
#include "dialog_importu.h"
#include "dialog_priecinka.h"
#include "dialog_vlozenia.h"
#include "citanie_archivu.h"
#include "zapis_archivu.h"
#include "jazyk.h"
#include "obnova.h"
#include "orezanie_obrazka.h"
#include "panel_druhov.h"
#include "panel_surovych.h"
#include "skuska_hry.h"
#include "plocha_znaciek.h"
#include "stranka_hry1.h"
#include "stranka_hry2.h"
#include "stranka_obrazkov.h"
#include "unit1.h"
#include "vlozenie_obrazka.h"
#include "zoznam_zariadeni.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString vystup;

void Uloz(QWidget* widget, const QString& meno)
{
    QApplication::processEvents();
    const QString subor = QDir(vystup).filePath(meno + QStringLiteral(".png"));
    if (!widget->grab().save(subor))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(subor));
    else
        std::printf("%s\n", qPrintable(subor));
}

// A photo with something to crop: sky, a green field, a red box.
QImage Fotka()
{
    QImage obraz(1200, 900, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.fillRect(obraz.rect(), QColor(0x87, 0xce, 0xeb));
    p.fillRect(0, 560, 1200, 340, QColor(0x4c, 0xaf, 0x50));
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRoundedRect(QRect(430, 300, 360, 360), 30, 30);
    return obraz;
}

// A computer's back as a teacher photographs it, with six connectors:
// where each is, on the picture it is cropped to (half the photo's size).
const QPointF PortyPc[] = {{262, 150}, {282, 212}, {272, 262}, {300, 322}, {250, 402}, {290, 402}};

QImage FotkaPc()
{
    QImage obraz(880, 1000, QImage::Format_RGB32);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(obraz.rect(), QColor(0xd7, 0xcc, 0xc8));
    p.setBrush(QColor(0x45, 0x4a, 0x52));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(300, 40, 420, 920), 20, 20);
    p.setBrush(QColor(0x2b, 0x2e, 0x33));
    p.drawRect(QRectF(420, 240, 260, 640));
    const auto port = [&](QPointF stred, QSizeF velkost, QColor farba) {
        p.setBrush(farba);
        p.drawRoundedRect(QRectF(stred * 2 - QPointF(velkost.width(), velkost.height()) / 2, velkost), 4, 4);
    };
    port(PortyPc[0], {60, 24}, QColor(0x1e, 0x88, 0xe5));
    port(PortyPc[1], {56, 20}, QColor(0x10, 0x10, 0x10));
    port(PortyPc[2], {80, 30}, QColor(0x1a, 0x23, 0x7e));
    port(PortyPc[3], {40, 40}, QColor(0xee, 0xee, 0xee));
    p.setBrush(QColor(0x43, 0xa0, 0x47));
    p.drawEllipse(PortyPc[4] * 2, 16, 16);
    p.setBrush(QColor(0xf0, 0x62, 0x92));
    p.drawEllipse(PortyPc[5] * 2, 16, 16);
    return obraz;
}

// Draws the next modal dialog, then answers it with `odpoved`.
void SnimkaModalneho(const QString& meno, const QString& odpoved)
{
    PriModalnom([meno, odpoved](QWidget* dialog) {
        Uloz(dialog, meno);
        if (odpoved.isEmpty())
            static_cast<QDialog*>(dialog)->reject();
        else
            Stlac(dialog, odpoved);
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    vystup = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(vystup);
    QTemporaryDir domov;
    qputenv("XDG_CONFIG_HOME", domov.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", domov.filePath(QStringLiteral("data")).toLocal8Bit());
    PouziJazyk(TJazyk::Slovencina);

    // The example with a device too long for its card, one without its
    // picture and a line that cannot be read.
    TObsahPriecinka o;
    o.hra = "1 1 Klávesnica\n2 1 Myš\n3 2 Monitor\n4 2 Tlačiareň\n5 2 Reproduktory\n"
            "11 3 Náhlavná súprava s mikrofónom a ovládačom\n7 1 Skener\nx 1 Webová kamera\n";
    o.hra1 = "1 Vstupné zariadenie\n2 Výstupné zariadenie\n3 Vstupno-výstupné zariadenie\n";
    TEditorNaObsahu e(o);
    // The example's own pictures, where the fixture draws each in one colour.
    for (const QString& meno : {QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png"),
                                QStringLiteral("4.png"), QStringLiteral("5.png"), QStringLiteral("11.png"),
                                QStringLiteral("logo.png"), QStringLiteral("ok.png"), QStringLiteral("zle.png"),
                                QStringLiteral("pc.png")}) {
        e.priecinok.Zmaz(meno);
        QFile::copy(QStringLiteral(EDUSOFT_DATA_DIR "/") + meno, e.priecinok.Cesta(meno));
    }
    e.priecinok.Zmaz(QStringLiteral("7.png"));
    // Descriptions of some pictures, one naming its device.
    e.priecinok.Zapis(QStringLiteral("popisy.txt"), "1 Klávesnica s písmenami\n2 oblé modré telo, dve tlačidlá a koliesko\n"
                                    "3 plochá obrazovka na nožičke\n;\n");
    e.okno->Otvor(e.Priecinok());
    e.okno->resize(1160, 800);
    e.okno->Skontroluj();
    Uloz(e.okno.get(), QStringLiteral("01-hra1"));

    // A name being typed, its card following.
    TStrankaHry1& hra1 = e.okno->StrankaHry1();
    hra1.PridajZariadenie();
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (edit)
        edit->insert(QStringLiteral("Fotoaparát"));
    Uloz(e.okno.get(), QStringLiteral("02-hra1-novy-nazov"));
    if (edit)
        QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();

    // A description being typed beside its picture, the check warning that
    // it names the device.
    hra1.Zoznam().UpravPopis(1);
    if (auto* popis = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        popis->selectAll();
        popis->insert(QStringLiteral("sivá myš s káblom"));
        QApplication::processEvents();
        Uloz(e.okno.get(), QStringLiteral("02-hra1-pise-popis"));
        QTest::keyClick(popis, Qt::Key_Escape);
    }
    QApplication::processEvents();

    e.okno->Stranky().setCurrentWidget(&e.okno->StrankaObrazkov());
    Uloz(e.okno.get(), QStringLiteral("03-obrazky"));

    // Game 2's page at the window's first size: as the folder has it, a
    // photo with its markers being placed, then all six and the devices.
    {
        e.okno->resize(990, 605);
        TStrankaHry2& hra2 = e.okno->StrankaHry2();
        e.okno->Stranky().setCurrentWidget(&hra2);
        Uloz(e.okno.get(), QStringLiteral("17-hra2"));
        e.Model().NastavFotkuPc(FotkaPc().scaled(RozmerObrazka(EObrazok::Pc), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
        for (int i = 0; i < 3; ++i)
            e.Model().PolozZnacku(i + 1, PortyPc[i]);
        hra2.Plocha().Vyber(3);
        hra2.Plocha().setFocus();
        Uloz(e.okno.get(), QStringLiteral("18-hra2-znacky"));
        for (int i = 3; i < 6; ++i)
            e.Model().PolozZnacku(i + 1, PortyPc[i]);
        e.Model().PremenujKonektor(4, QStringLiteral("Sieť (RJ-45)"));
        e.Model().PridajDoSkupiny(5, {QStringLiteral("Slúchadlá")});
        e.Model().PridajDoSkupiny(6, {QStringLiteral("Mikrofón")});
        hra2.Panel(2).Nove().setFocus();
        e.okno->Skontroluj();
        Uloz(e.okno.get(), QStringLiteral("19-hra2-plna"));
        e.Model().Zasobnik().setIndex(e.Model().Zasobnik().cleanIndex());
        e.okno->resize(1160, 800);
    }
    e.okno->Stranky().setCurrentWidget(&hra1);

    {
        TOrezanieObrazka orezanie(Fotka(), TvarZariadenia(), e.okno.get());
        orezanie.show();
        Uloz(&orezanie, QStringLiteral("04-orezanie"));
    }
    {
        // A device's picture asks for its description too.
        TOrezanieObrazka orezanie(Fotka(), TvarZariadenia(), e.okno.get());
        orezanie.PytajPopis(QStringLiteral("červená krabica na zelenej tráve"));
        orezanie.show();
        Uloz(&orezanie, QStringLiteral("04-orezanie-s-popisom"));
    }
    {
        TOrezanieObrazka logo(Fotka(), TvarObrazka(EObrazok::Logo), e.okno.get());
        logo.show();
        Uloz(&logo, QStringLiteral("05-orezanie-loga"));
    }
    {
        TVyberSkusky vyber(e.Model(), {5}, e.okno.get());
        vyber.show();
        Uloz(&vyber, QStringLiteral("06-vyber-skusky"));
    }
    e.okno->VyskusajHru1({0, 1, 2, 3, 5});
    if (TForm1* skuska = e.okno->OknoSkusky()) {
        Uloz(skuska, QStringLiteral("07-skuska-hry1"));
        skuska->close();
    }
    {
        TDialogPriecinka novy(TDialogPriecinka::EUcel::NovyObsah, TModelEditora::PredvolenyNovyPriecinok(),
                              e.okno.get());
        novy.show();
        Uloz(&novy, QStringLiteral("08-novy-obsah"));
        TDialogPriecinka ako(TDialogPriecinka::EUcel::UlozitAko, TModelEditora::PredvolenyNovyPriecinok(),
                             e.okno.get());
        ako.show();
        Uloz(&ako, QStringLiteral("09-ulozit-ako"));
    }

    hra1.Druhy().ChodNa(0);
    SnimkaModalneho(QStringLiteral("10-odstranit-druh"), {});
    hra1.Druhy().Odstran();
    hra1.Surove().Zoznam().setCurrentRow(0);
    SnimkaModalneho(QStringLiteral("11-opravit-riadok"), {});
    hra1.Surove().Uprav();

    SnimkaModalneho(QStringLiteral("12-ulozit-nehratelne"), QStringLiteral("Neukladať"));
    e.okno->Uloz();
    SnimkaModalneho(QStringLiteral("13-neulozene-zmeny"), QStringLiteral("Zrušiť"));
    e.okno->close();

    e.Model().NastavSledovanieUlozenia([](EKrokUlozenia krok, const QString&) { return krok != EKrokUlozenia::Subor; });
    e.Model().OdstranSurovyRiadok(ESubor::Obrazky, 0);
    // The content does not play: asked first, then the save fails.
    PriModalnom([](QWidget* dialog) {
        SnimkaModalneho(QStringLiteral("14-ulozenie-zlyhalo"), QStringLiteral("Zavrieť"));
        Stlac(dialog, QStringLiteral("Uložiť aj tak"));
    });
    e.okno->Uloz();
    e.Model().NastavSledovanieUlozenia({});

    {
        // A folder that cannot be written (as a user: the system's
        // administrator writes anywhere, so there it is left out).
        TDocasnyObsah citany;
        ZapisObsah(citany, {});
        const QString cesta = QString::fromStdString(citany.Priecinok().string());
        TOknoEditora okno;
        okno.resize(1160, 800);
        okno.show();
        okno.Otvor(cesta);
        okno.Model().PremenujZariadenie(0, QStringLiteral("Myška"));
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        if (QFileInfo(cesta).isWritable()) {
            std::fprintf(stderr, "14-len-na-citanie left out: this user writes into a read-only folder\n");
        } else {
            SnimkaModalneho(QStringLiteral("14-len-na-citanie"), QStringLiteral("Zavrieť"));
            okno.Uloz();
        }
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        okno.Model().Zatvor();
    }

    {
        TOknoEditora druhe;
        druhe.show();
        SnimkaModalneho(QStringLiteral("15-otvoreny-inde"), QStringLiteral("Zavrieť"));
        druhe.Otvor(e.Priecinok());
    }
    {
        TDocasnyObsah iny;
        ZapisObsah(iny, {});
        const QString cesta = QString::fromStdString(iny.Priecinok().string());
        const TObsahNaUpravu ulozene = NacitajNaUpravu(cesta);
        TObsahNaUpravu neulozene = ulozene;
        neulozene.Zariadenia.Polozky[0].Zaznam->Nazov = " Myška";
        ZapisObnovu(cesta, neulozene, ulozene);
        TOknoEditora tretie;
        tretie.show();
        SnimkaModalneho(QStringLiteral("16-obnova"), QStringLiteral("Zahodiť"));
        tretie.Otvor(cesta);
        tretie.Model().Zatvor();
    }
    // Sharing and bulk entry: the preview of pasted lines, the export and
    // the import of a content as one file.
    {
        TDialogVlozenia vlozenie(QString::fromUtf8("Skener\tVstupné zariadenie\t\t\r\nDataprojektor\tVýstupy\r\n"
                                                   "Grafická\u00A0karta\t3\r\n\r\n\u200BWebová kamera\t1\r\n"
                                                   "  Plotter   A0 \t2\r\n"),
                                 TStlpce::NazovADruh, TDialogVlozenia::DruhyModelu(e.Model()), e.okno.get());
        vlozenie.show();
        Uloz(&vlozenie, QStringLiteral("17-vlozit-viac-zariadeni"));
        TDialogExportu exportu(QStringLiteral("Počítač a jeho časti, 5.A"), e.Model().SuboryNaZdielanie(),
                               e.Model().PocetZariadeni(), true, e.okno.get());
        exportu.Autor().setText(QStringLiteral("Mgr. Jana Nováková"));
        exportu.show();
        Uloz(&exportu, QStringLiteral("18-export"));
        TPopisZdielania popis;
        popis.Nazov = QStringLiteral("Počítač a jeho časti, 5.A");
        popis.Autor = QStringLiteral("Mgr. Jana Nováková");
        TSuboryObsahu priklad;
        for (const QString& meno : QDir(QStringLiteral(EDUSOFT_DATA_DIR)).entryList(QDir::Files))
            if (meno != QStringLiteral("README.md"))
                priklad[meno.toStdString()] = Bajty(QStringLiteral(EDUSOFT_DATA_DIR "/") + meno);
        TDialogImportu importu(OtvorZdielanyObsah(ZabalObsah(priklad, popis, "5.A.edusoft"), "5.A.edusoft"),
                               QStringLiteral("5.A.edusoft"), e.okno.get());
        importu.show();
        Uloz(&importu, QStringLiteral("19-import"));
        TDialogImportu rucne(OtvorZdielanyObsah(ZabalObsah({{"hra.txt", "1 1 Myš\n2 2 Monitor\n"}}, {}, "a"), "a"),
                             QStringLiteral("od kolegu.zip"), e.okno.get());
        rucne.show();
        Uloz(&rucne, QStringLiteral("20-import-s-chybami"));
    }
    return 0;
}
