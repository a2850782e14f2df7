// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's page of game 2's questions and "Vyskúšať hru 2": every
// question shown as the game's window shows it, marked when the window
// shows it cut, and the game tried with the devices and the question chosen.

#include "editor_okno.h"
#include "hzapoj.h"
#include "jazyk.h"
#include "kontrola_editora.h"
#include "otazka_hry2.h"
#include "radiogroup.h"
#include "skuska_hry2.h"
#include "stranka_otazok.h"
#include "unit1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <set>

namespace {

// Eight devices in six groups; the monitor plugs into connectors 2 and 3.
TObsahPriecinka OsemZariadeni()
{
    TObsahPriecinka o;
    o.hra3 = "1\nMyš\nKlávesnica\n;\n2\nMonitor\nProjektor\n;\n3\nMonitor\n;\n4\nReproduktory\n;\n5\nMikrofón\n;\n"
             "6\nTlačiareň\nSkener\n";
    return o;
}

const QStringList Konektory{"USB", "HDMI", "VGA", "Sieť", "Zvuk", "Mikrofón"};

// Renames connector `i` (from 0) in the editor, not saved.
void PremenujKonektor(TModelEditora& model, std::size_t i, const QString& meno)
{
    TSuborMien konektory = model.Obsah().Konektory;
    std::size_t zaznam = 0;
    for (TPolozka<TMeno>& p : konektory.Polozky)
        if (p.JeZaznam() && zaznam++ == i)
            p.Zaznam->Nazov = MenoDoSuboru(meno.toStdString());
    QVERIFY(!model.NastavKonektory(konektory));
}

// The trial window's controls by their names.
template <typename T>
T* Ovladac(const TForm1& hra, const char* meno)
{
    return hra.findChild<T*>(QLatin1String(meno));
}

std::vector<std::string> Retazce(const QStringList& texty)
{
    std::vector<std::string> r;
    for (const QString& t : texty)
        r.push_back(t.toStdString());
    return r;
}

}  // namespace

class TstOtazkyHry2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(domov_.isValid());
        qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", domov_.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", domov_.filePath(QStringLiteral("cache")).toLocal8Bit());
        PouziJazyk(TJazyk::Slovencina);
    }

    // One entry for each connector, in their order, each the text the game
    // asks (the trial window asks it too); a change not saved shows at once,
    // and its undo takes it back.
    void previewListsEveryQuestionWithTheGamesText()
    {
        TEditorNaObsahu e(OsemZariadeni());
        TStrankaOtazok& stranka = e.okno->StrankaOtazok();
        e.okno->Stranky().setCurrentWidget(&stranka);
        QCOMPARE(stranka.Zoznam().accessibleName(), QStringLiteral("Otázky 2. hry"));
        QCOMPARE(stranka.Zoznam().count(), 6);
        const std::vector<TOtazkaNaNahlad>& otazky = stranka.Otazky();
        QCOMPARE(otazky.size(), std::size_t{6});
        for (std::size_t i = 0; i < otazky.size(); ++i) {
            const QString text = QString::fromStdString(THzapoj::TextOtazky(" " + Konektory[int(i)].toStdString()));
            QCOMPARE(otazky[i].Konektor, int(i));
            QCOMPARE(otazky[i].Nazov, Konektory[int(i)]);
            QCOMPARE(otazky[i].Text, text);
            QVERIFY(stranka.Zoznam().item(int(i))->data(Qt::AccessibleTextRole).toString().contains(text));
            QCOMPARE(stranka.Obraz(int(i)).Volby().findChildren<QRadioButton*>().size(), 6);

            e.okno->VyskusajHru2({}, int(i));
            TForm1* hra = e.okno->OknoSkusky();
            QVERIFY(hra && hra->Stav().Hra2);
            QCOMPARE(Ovladac<TRadioGroup>(*hra, "RadioGroup1")->accessibleName(), text);
        }

        PremenujKonektor(e.Model(), 1, QStringLiteral("DisplayPort"));
        QTRY_COMPARE(stranka.Otazky()[1].Nazov, QStringLiteral("DisplayPort"));
        QCOMPARE(stranka.Obraz(1).Otazka().text(), QStringLiteral("\" DisplayPort\" má na obrázku číslo:"));
        e.Model().Zasobnik().undo();
        QTRY_COMPARE(stranka.Otazky()[1].Nazov, QStringLiteral("HDMI"));
        QCOMPARE(stranka.Obraz(1).Otazka().text(), QStringLiteral("\" HDMI\" má na obrázku číslo:"));
    }

    // Each question is drawn in the font, at the place and with the text
    // the game's window gives it, and marked (icon, words, the screen
    // reader's description, the check's warning at the connector) exactly
    // when the window shows it cut.
    void questionIsMarkedExactlyAsTheGameDrawsIt_data()
    {
        QTest::addColumn<QString>("nazov");
        QTest::addColumn<int>("zmestiSa");  // 1, 0; -1: depends on the system's fonts, the window tells
        QTest::newRow("short") << "USB" << 1;
        QTest::newRow("long, smaller") << "Zelený jack na zadnej strane skrinky" << -1;
        QTest::newRow("long, over lines") << "Zelený jack na zadnej strane skrinky pre reproduktory alebo slúchadlá"
                                          << -1;
        QTest::newRow("word longer than a line") << "Ethernetovýkonektorpresieťovýkábelvškolskejpočítačovejučebni"
                                                 << -1;
        QTest::newRow("very long")
            << "Konektor na pripojenie k počítačovej sieti cez kábel, ktorý sa používa v školách aj doma, v kancelárii "
               "aj v obchode, všade kde je počítač"
            << 0;
        QTest::newRow("very long word") << QString(200, u'W') << 0;
    }

    void questionIsMarkedExactlyAsTheGameDrawsIt()
    {
        QFETCH(QString, nazov);
        QFETCH(int, zmestiSa);
        TEditorNaObsahu e(OsemZariadeni());
        TStrankaOtazok& stranka = e.okno->StrankaOtazok();
        e.okno->Stranky().setCurrentWidget(&stranka);
        PremenujKonektor(e.Model(), 2, nazov);
        QTRY_COMPARE(stranka.Otazky().at(2).Nazov, nazov);
        e.okno->Skontroluj();

        e.okno->VyskusajHru2({}, 2);
        TForm1* hra = e.okno->OknoSkusky();
        QVERIFY(hra && hra->Stav().Hra2);
        QCOMPARE(hra->Mierka(), 1.0);
        const QLabel* vHre = Ovladac<QLabel>(*hra, "Label3");
        const QLabel& vNahlade = stranka.Obraz(2).Otazka();
        QCOMPARE(vNahlade.text(), vHre->text());
        QCOMPARE(vNahlade.font().pointSizeF(), vHre->font().pointSizeF());
        QCOMPARE(vNahlade.font().family(), vHre->font().family());
        QCOMPARE(vNahlade.geometry().translated(TObrazOtazky::Vyrez().topLeft()), vHre->geometry());
        QCOMPARE(vNahlade.palette().color(vNahlade.foregroundRole()), vHre->palette().color(vHre->foregroundRole()));
        QCOMPARE(stranka.Obraz(2).Volby().geometry().translated(TObrazOtazky::Vyrez().topLeft()),
                 Ovladac<TRadioGroup>(*hra, "RadioGroup1")->geometry());

        const bool cela = !vHre->text().contains(QChar(0x2026));
        if (zmestiSa >= 0)
            QCOMPARE(cela, zmestiSa == 1);
        QCOMPARE(stranka.Otazky()[2].ZmestiSa, cela);
        const QListWidgetItem* polozka = stranka.Zoznam().item(2);
        const QString popis = polozka->data(Qt::AccessibleDescriptionRole).toString();
        QCOMPARE(popis.startsWith(QStringLiteral("Nezmestí sa")), !cela);
        auto* stav = stranka.Zoznam().itemWidget(const_cast<QListWidgetItem*>(polozka))->findChild<QLabel*>(
            QStringLiteral("stav"));
        QVERIFY(stav);
        QCOMPARE(stav->text(), popis);
        // The other questions fit.
        for (int i : {0, 1, 3, 4, 5})
            QVERIFY(stranka.Otazky()[std::size_t(i)].ZmestiSa);
        QCOMPARE(stranka.findChild<QLabel*>(QStringLiteral("suhrn"))->text().contains(QStringLiteral("nezmest")),
                 !cela);

        int varovani = 0;
        for (const TNalezEditora& n : e.okno->Kontrola()->Nalezy)
            if (n.Nalez.Chyba.Druh() == TDruhChyby::OtazkaSkratena) {
                ++varovani;
                QCOMPARE(n.Miesto.Co, ECoho::Konektor);
                QCOMPARE(n.Miesto.Riadok, 2);
                QCOMPARE(n.Miesto.Pole, EPole::Meno);
                QVERIFY(n.Text.contains(QString(vHre->text()).replace(u'\n', u' ')));
            }
        QCOMPARE(varovani, cela ? 0 : 1);
    }

    // "Vyskúšať hru 2" opens the game on the content not saved, game 2
    // started, showing the six devices chosen (in the list's order) and
    // asking the question chosen; a device of two connectors is right at
    // either, as in any round. None chosen: the first six.
    void tryingGame2PlaysTheChosenDevicesAndQuestion_data()
    {
        QTest::addColumn<QStringList>("vybrane");
        QTest::addColumn<int>("otazka");
        QTest::addColumn<QStringList>("zobrazene");
        QTest::addColumn<QStringList>("odpovede");  // a right connector for each
        QTest::newRow("none: the first six")
            << QStringList{} << 0 << QStringList{"Myš", "Klávesnica", "Monitor", "Projektor", "Reproduktory", "Mikrofón"}
            << QStringList{"1", "1", "3", "2", "4", "5"};
        QTest::newRow("the last ones, question 5")
            << QStringList{"Skener", "Tlačiareň", "Mikrofón", "Reproduktory", "Monitor", "Myš"} << 5
            << QStringList{"Myš", "Monitor", "Reproduktory", "Mikrofón", "Tlačiareň", "Skener"}
            << QStringList{"1", "2", "4", "5", "6", "6"};
        QTest::newRow("three chosen, the first others")
            << QStringList{"Skener", "Tlačiareň", "Mikrofón"} << 3
            << QStringList{"Myš", "Klávesnica", "Monitor", "Mikrofón", "Tlačiareň", "Skener"}
            << QStringList{"1", "1", "2", "5", "6", "6"};
    }

    void tryingGame2PlaysTheChosenDevicesAndQuestion()
    {
        QFETCH(QStringList, vybrane);
        QFETCH(int, otazka);
        QFETCH(QStringList, zobrazene);
        QFETCH(QStringList, odpovede);
        TEditorNaObsahu e(OsemZariadeni());
        // Not saved: the game plays it all the same.
        PremenujKonektor(e.Model(), std::size_t(otazka), QStringLiteral("Nový konektor"));
        e.okno->VyskusajHru2(Retazce(vybrane), otazka);
        TForm1* hra = e.okno->OknoSkusky();
        QVERIFY(hra);
        QVERIFY(hra->isVisible());
        QCOMPARE(hra->Stranka(), TForm1::EStranka::Hra2);
        const THzapoj* hra2 = hra->Stav().Hra2;
        QVERIFY(hra2);
        QCOMPARE(hra->Stav().AktivnaH, static_cast<const THra*>(hra2));
        QStringList mena;
        for (std::size_t i = 0; i < PocetZariadeni; ++i)
            mena << QString::fromStdString(hra2->PoleNazvov()[i]->Meno);
        QCOMPARE(mena, zobrazene);
        QCOMPARE(hra2->Otazka(), otazka);
        const QString text = QStringLiteral("\" Nový konektor\" má na obrázku číslo:");
        QCOMPARE(Ovladac<TRadioGroup>(*hra, "RadioGroup1")->accessibleName(), text);
        QCOMPARE(Ovladac<QLabel>(*hra, "Label3")->text(), text);
        for (int i = 0; i < 6; ++i) {
            auto* edit = Ovladac<QLineEdit>(*hra, qPrintable(QStringLiteral("Edit%1").arg(i + 1)));
            QVERIFY(edit && edit->isVisible());
            QCOMPARE(edit->accessibleName(), zobrazene[i] + QStringLiteral(" – číslo konektora"));
            edit->setText(odpovede[i]);
        }
        auto* volby = Ovladac<TRadioGroup>(*hra, "RadioGroup1");
        volby->findChildren<QRadioButton*>().at(otazka)->click();
        QCOMPARE(volby->ItemIndex(), otazka);
        Ovladac<QPushButton>(*hra, "Button1")->click();
        const THodnotenieHry2& hodnotenie = hra->Stav().Hra2->Hodnotenie();
        QCOMPARE(hodnotenie.Vysledok().Spravne, 7);
    }

    // The dialog of "Vyskúšať hru 2" (F6): the first six devices ticked,
    // each name once; the question the page of questions has the cursor on;
    // "Hrať" only at six ticked; then the game plays what was chosen.
    void theDialogChoosesSixDevicesAndTheQuestion()
    {
        TEditorNaObsahu e(OsemZariadeni());
        TStrankaOtazok& stranka = e.okno->StrankaOtazok();
        e.okno->Stranky().setCurrentWidget(&stranka);
        stranka.ChodNa(4);
        QCOMPARE(stranka.AktualnaOtazka(), 4);
        auto* akcia = e.okno->findChild<QAction*>(QStringLiteral("skusitHru2"));
        QVERIFY(akcia && akcia->isEnabled());
        QCOMPARE(akcia->shortcut(), QKeySequence(Qt::Key_F6));
        QCOMPARE(QString(akcia->text()).remove(u'&'), QStringLiteral("Vyskúšať hru 2"));

        bool videny = false;
        PriModalnom([&videny](QWidget* okno) {
            auto* vyber = qobject_cast<TVyberSkuskyHry2*>(okno);
            QVERIFY(vyber);
            videny = true;
            QCOMPARE(vyber->Zoznam().count(), 8);  // the monitor once
            QCOMPARE(vyber->Vybrane(), Retazce({"Myš", "Klávesnica", "Monitor", "Projektor", "Reproduktory",
                                                "Mikrofón"}));
            QCOMPARE(vyber->Otazka(), 4);
            QCOMPARE(vyber->Otazky().count(), 6);
            QPushButton* hrat = nullptr;
            for (QPushButton* t : vyber->findChildren<QPushButton*>())
                if (t->text() == QStringLiteral("Hrať"))
                    hrat = t;
            QVERIFY(hrat && hrat->isEnabled());
            vyber->Zoznam().item(0)->setCheckState(Qt::Unchecked);
            QVERIFY(!hrat->isEnabled());
            vyber->Zoznam().item(7)->setCheckState(Qt::Checked);
            QVERIFY(hrat->isEnabled());
            vyber->Zoznam().item(6)->setCheckState(Qt::Checked);
            QVERIFY(!hrat->isEnabled());
            vyber->Zoznam().item(1)->setCheckState(Qt::Unchecked);
            vyber->Otazky().setCurrentIndex(1);
            hrat->click();
        });
        QTest::keyClick(e.okno.get(), Qt::Key_F6);
        QVERIFY(videny);
        TForm1* hra = e.okno->OknoSkusky();
        QVERIFY(hra && hra->Stav().Hra2);
        QStringList mena;
        for (std::size_t i = 0; i < PocetZariadeni; ++i)
            mena << QString::fromStdString(hra->Stav().Hra2->PoleNazvov()[i]->Meno);
        QCOMPARE(mena, (QStringList{"Monitor", "Projektor", "Reproduktory", "Mikrofón", "Tlačiareň", "Skener"}));
        QCOMPARE(hra->Stav().Hra2->Otazka(), 1);
    }

    // Enter on a question, or its button, tries that question; the button
    // only while a question is chosen.
    void enterOnAQuestionTriesIt_data()
    {
        QTest::addColumn<bool>("tlacidlom");
        QTest::newRow("Enter") << false;
        QTest::newRow("the button") << true;
    }

    void enterOnAQuestionTriesIt()
    {
        QFETCH(bool, tlacidlom);
        TEditorNaObsahu e(OsemZariadeni());
        TStrankaOtazok& stranka = e.okno->StrankaOtazok();
        e.okno->Stranky().setCurrentWidget(&stranka);
        auto* tlacidlo = stranka.findChild<QPushButton*>(QStringLiteral("vyskusatOtazku"));
        QVERIFY(tlacidlo);
        stranka.Zoznam().setCurrentRow(-1);
        QVERIFY(!tlacidlo->isEnabled());
        stranka.ChodNa(2);
        QVERIFY(tlacidlo->isEnabled());
        QCOMPARE(QApplication::focusWidget(), &stranka.Zoznam());
        int otazka = -1;
        PriModalnom([&otazka](QWidget* okno) {
            auto* vyber = qobject_cast<TVyberSkuskyHry2*>(okno);
            QVERIFY(vyber);
            otazka = vyber->Otazka();
            vyber->reject();
        });
        if (tlacidlom)
            QTest::mouseClick(tlacidlo, Qt::LeftButton);
        else
            QTest::keyClick(&stranka.Zoznam(), Qt::Key_Return);
        QCOMPARE(otazka, 2);
        QVERIFY(!e.okno->OknoSkusky());
    }

    // Which devices a trial shows: each name once, those chosen first (the
    // first six of them in the list's order), then the first others, six in
    // all, in the list's order; a name not in the list is left out.
    void devicesToTryAreFilledUpToSix_data()
    {
        QTest::addColumn<QStringList>("vybrane");
        QTest::addColumn<QStringList>("ocakavane");
        QTest::newRow("none") << QStringList{} << QStringList{"A", "B", "C", "D", "E", "F"};
        QTest::newRow("last two") << QStringList{"H", "G"} << QStringList{"A", "B", "C", "D", "G", "H"};
        QTest::newRow("twice and unknown") << QStringList{"H", "H", "X"} << QStringList{"A", "B", "C", "D", "E", "H"};
        QTest::newRow("seven: the first six of them") << QStringList{"H", "G", "F", "E", "D", "C", "B"}
                                                      << QStringList{"B", "C", "D", "E", "F", "G"};
    }

    void devicesToTryAreFilledUpToSix()
    {
        QFETCH(QStringList, vybrane);
        QFETCH(QStringList, ocakavane);
        const std::vector<std::string> vsetky = Retazce({"A", "B", "C", "D", "E", "F", "G", "H"});
        QCOMPARE(DoplnNaSkuskuHry2(Retazce(vybrane), vsetky), Retazce(ocakavane));
    }

    // A game 2 that cannot start says why on the page; the questions of the
    // connectors there are still shown.
    void pageSaysWhenGame2WillNotStart()
    {
        TObsahPriecinka o = OsemZariadeni();
        o.hra2 = "1 USB\n2 HDMI\n3 VGA";
        TEditorNaObsahu e(o);
        TStrankaOtazok& stranka = e.okno->StrankaOtazok();
        e.okno->Stranky().setCurrentWidget(&stranka);
        auto* nezacne = stranka.findChild<QLabel*>(QStringLiteral("nezacne"));
        QTRY_VERIFY(nezacne->isVisible());
        QVERIFY(nezacne->text().startsWith(QStringLiteral("Hra 2 sa s týmto obsahom nezačne")));
        QCOMPARE(stranka.Otazky().size(), std::size_t{3});
    }

private:
    QTemporaryDir domov_;
};

QTEST_MAIN(TstOtazkyHry2)
#include "tst_otazky_hry2.moc"
