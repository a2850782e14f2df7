// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The editor killed (SIGKILL, as a crash or a task manager would) while it
// saves, over and over at random moments: the folder plays at the moment it
// died, and once opened again it is exactly the content of the last save
// or of the save it was in. Killed with unsaved work, the next open offers
// it back; killed while it held a folder, the folder can be opened again.

#include "obsah_editora.h"

#include "model_editora.h"
#include "obnova.h"
#include "pokus_ulozenia.h"
#include "ulozenie.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

namespace {

// The program that is killed, started on `priecinok`.
class TPomocnik {
public:
    TPomocnik(const QString& rezim, const QString& priecinok)
    {
        proces_.setProgram(QStringLiteral(EDUSOFT_POMOCNIK));
        proces_.setArguments({rezim, priecinok});
        proces_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces_.start();
    }
    ~TPomocnik() { Zabi(); }

    // Waits for a line beginning with `zaciatok`; every line is kept. Each
    // save syncs its files to the disk, and on a machine whose disk is still
    // busy with a build a first sync has taken over 20 s: the wait is for a
    // program that hangs, not a measure of speed.
    bool Cakaj(const QByteArray& zaciatok, int ms = 300000)
    {
        QElapsedTimer cas;
        cas.start();
        while (cas.elapsed() < ms) {
            while (proces_.canReadLine()) {
                riadky_ << proces_.readLine().trimmed();
                if (riadky_.back().startsWith(zaciatok))
                    return true;
            }
            if (proces_.state() == QProcess::NotRunning) {
                riadky_ << QByteArrayLiteral("(ended with ") + QByteArray::number(proces_.exitCode()) + ')';
                return false;
            }
            proces_.waitForReadyRead(50);
        }
        riadky_ << QByteArrayLiteral("(still running after ") + QByteArray::number(ms) + " ms)";
        return false;
    }

    // SIGKILL: no destructor, no handler, nothing of the program runs.
    void Zabi()
    {
        if (proces_.state() == QProcess::NotRunning)
            return;
        proces_.kill();
        proces_.waitForFinished();
        while (proces_.canReadLine())
            riadky_ << proces_.readLine().trimmed();
        riadky_ << proces_.readAll().trimmed();
    }

    // The number of the last save it said it had finished.
    int PoslednyUlozeny() const
    {
        int k = 0;
        for (const QByteArray& r : riadky_)
            if (r.startsWith("ulozene "))
                k = r.mid(8).toInt();
        return k;
    }

    QString Vystup() const { return QString::fromUtf8(riadky_.join('\n')); }

private:
    QProcess proces_;
    QList<QByteArray> riadky_;
};

}  // namespace

class TstPadnutieEditora : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDir(PriecinokEditora()).removeRecursively();
    }

    // The editor saving again and again, killed at a random moment in each
    // of many rounds: the folder plays the moment it dies, and the next
    // open leaves exactly the content of the last save or the next.
    void killedWhileSavingLeavesAFolderThatPlays()
    {
        const int kol = qEnvironmentVariableIntValue("EDUSOFT_KOL_PADNUTIA") > 0
                            ? qEnvironmentVariableIntValue("EDUSOFT_KOL_PADNUTIA")
                            : 100;
        const quint32 semienko = QRandomGenerator::global()->generate();
        qInfo("seed %u, %d rounds", semienko, kol);
        QRandomGenerator nahoda(semienko);
        int uprostred = 0;  // rounds killed within a save, after its journal

        for (int kolo = 0; kolo < kol; ++kolo) {
            QTemporaryDir dir;
            KopirujPriklad(dir.path());
            int poslednyUlozeny = 0;
            {
                TPomocnik pomocnik(QStringLiteral("uklada"), dir.path());
                QVERIFY2(pomocnik.Cakaj("ulozene"), qPrintable(pomocnik.Vystup()));
                // Anywhere from right away to a dozen saves on.
                QTest::qSleep(int(nahoda.bounded(120)));
                pomocnik.Zabi();
                poslednyUlozeny = pomocnik.PoslednyUlozeny();
                QVERIFY(poslednyUlozeny >= 1);
            }
            QString preco;
            QVERIFY2(Hraje(dir.path(), &preco),
                     qPrintable(QStringLiteral("round %1, after save %2: %3").arg(kolo).arg(poslednyUlozeny).arg(preco)));

            TModelEditora dalsi;
            dalsi.blockSignals(true);
            const TVysledokOtvorenia o = dalsi.Otvor(dir.path());
            QVERIFY2(o.Otvorene, o.Chyba ? qPrintable(o.Chyba->Text()) : "");
            QVERIFY(!o.ChybaPrerusenia);
            uprostred += o.DokoncenePrerusene ? 1 : 0;
            dalsi.Zatvor();

            const TSubory teraz = SuboryPriecinka(dir.path());
            const bool stary = teraz == Snimka(poslednyUlozeny);
            const bool novy = teraz == Snimka(poslednyUlozeny + 1);
            QVERIFY2(stary || novy, qPrintable(QStringLiteral("round %1, after save %2: %3")
                                                   .arg(kolo)
                                                   .arg(poslednyUlozeny)
                                                   .arg(Mena(teraz))));
            QVERIFY(Hraje(dir.path()));
        }
        qInfo("%d of %d rounds killed within a save", uprostred, kol);
    }

    // Killed with unsaved work: the next open offers it; taken back, it is
    // the content again as one step that undo takes away; or thrown away.
    void unsavedWorkIsOfferedAfterAKill()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        const TSubory pred = SuboryPriecinka(dir.path());
        {
            TPomocnik pomocnik(QStringLiteral("upravuje"), dir.path());
            QVERIFY2(pomocnik.Cakaj("obnova"), qPrintable(pomocnik.Vystup()));
        }
        QVERIFY(SuboryPriecinka(dir.path()) == pred);

        TModelEditora model;
        TVysledokOtvorenia o = model.Otvor(dir.path());
        QVERIFY(o.Otvorene);
        QVERIFY(o.Obnova);
        QVERIFY(!model.Zmeneny());
        QVERIFY(!model.ObnovZObnovy());
        QCOMPARE(model.MenoZariadenia(0), QStringLiteral("Obnovená klávesnica"));
        QCOMPARE(model.ObrazokZariadenia(1).pixelColor(0, 0), FarbaPokusu(7, {1, 1}).pixelColor(0, 0));
        QVERIFY(model.Zmeneny());
        model.Zasobnik().undo();
        QCOMPARE(model.MenoZariadenia(0), QStringLiteral("Klávesnica"));
        model.Zasobnik().redo();
        QVERIFY(model.Uloz().Ulozene);
        QVERIFY(!NajdiObnovu(dir.path()));
        QVERIFY(SuboryPriecinka(dir.path()).at("hra.txt").startsWith("1 1 Obnovená klávesnica\n"));
        model.Zatvor();

        // "Zahodiť": the folder as it is, the recovery gone.
        {
            TPomocnik pomocnik(QStringLiteral("upravuje"), dir.path());
            QVERIFY2(pomocnik.Cakaj("obnova"), qPrintable(pomocnik.Vystup()));
        }
        o = model.Otvor(dir.path());
        QVERIFY(o.Obnova);
        model.ZahodObnovu();
        QVERIFY(!NajdiObnovu(dir.path()));
        QCOMPARE(model.MenoZariadenia(0), QStringLiteral("Obnovená klávesnica"));
        QVERIFY(!model.Zmeneny());
    }

    // The lock of an editor that was killed does not keep the folder shut;
    // while it runs, it does.
    void lockOfAKilledEditorIsTakenOver()
    {
        QTemporaryDir dir;
        KopirujPriklad(dir.path());
        TPomocnik pomocnik(QStringLiteral("drzi"), dir.path());
        QVERIFY2(pomocnik.Cakaj("otvorene"), qPrintable(pomocnik.Vystup()));
        TModelEditora model;
        const TVysledokOtvorenia o = model.Otvor(dir.path());
        QVERIFY(!o.Otvorene);
        QCOMPARE(o.Chyba->Druh, EChybaEditora::OtvorenyInde);
        pomocnik.Zabi();
        QVERIFY(model.Otvor(dir.path()).Otvorene);
    }

private:
    // The folder's files after the k-th save of the edits (0: the example
    // as copied), made once by doing the same edits here.
    const TSubory& Snimka(int k)
    {
        if (!referencia_) {
            referencia_ = std::make_unique<QTemporaryDir>();
            KopirujPriklad(referencia_->path());
            model_ = std::make_unique<TModelEditora>();
            model_->blockSignals(true);
            model_->Otvor(referencia_->path());
            snimky_.push_back(SuboryPriecinka(referencia_->path()));
        }
        while (int(snimky_.size()) <= k) {
            const int dalsi = int(snimky_.size());
            UpravaPokusu(*model_, dalsi);
            const TVysledokUlozenia u = model_->Uloz();
            if (!u.Ulozene)
                qFatal("the reference save %d failed", dalsi);
            snimky_.push_back(SuboryPriecinka(referencia_->path()));
        }
        return snimky_[std::size_t(k)];
    }

    std::unique_ptr<QTemporaryDir> referencia_;
    std::unique_ptr<TModelEditora> model_;
    std::vector<TSubory> snimky_;
};

QTEST_MAIN(TstPadnutieEditora)
#include "tst_padnutie_editora.moc"
