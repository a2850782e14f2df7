// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The content folder open in the editor: its content as a value
// (TObsahNaUpravu), every change to it one command on its own QUndoStack,
// its check as the teacher types, its safe save, the recovery of unsaved
// work and the lock that keeps a second editor out. It knows no widget: the
// window calls it with rows and texts and listens to its signals.
//
// Rows: the devices of game 1 and the kinds are numbered by their row
// (0 ...), in file order, counting records only; the pieces of a file kept
// as written (SuroveRiadky) are numbered apart.
//
// A change that cannot be made is refused with its reason and leaves the
// content and the undo stack as they were: an EChyba for what the data file
// cannot hold (a name with a line break, over 1000 bytes; more than 1000
// devices), in the words of text_chyby.h.

#include "chyba_editora.h"
#include "kontrola_editora.h"
#include "obsah_na_upravu.h"
#include "ulozenie.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QTimer;
class TPrikazEditora;
class TZamokPriecinka;

// A piece of a data file kept as written, for the window to show and edit.
struct TSurovyRiadokNaUpravu {
    ESubor Subor;
    int Index = 0;        // among the pieces of its file, in file order
    int PredRiadkom = 0;  // the row of the record it stands before; the number of rows: after the last
    TSurovyRiadok Riadok;
};

// What opening a folder found.
struct TVysledokOtvorenia {
    bool Otvorene = false;
    std::optional<TChybaEditora> Chyba;  // why not
    // A save of this folder had stopped part way (the editor was killed):
    // the folder was put back as it was before that save, from its backup
    // (or, when the save had got past its last write, finished).
    bool DokoncenePrerusene = false;
    // That backup could not all be put back: the folder still plays, but
    // may be a mix of the old files and the new; the backup is kept.
    std::optional<TChybaEditora> ChybaPrerusenia;
    // Unsaved work of this folder from an editor that did not close: offer
    // "Obnoviť" (ObnovZObnovy) or "Zahodiť" (ZahodObnovu).
    std::optional<QDateTime> Obnova;
};

// How a new content begins.
enum class EZaciatok { KopiaPrikladu, Prazdny };

// One of several devices added at once (TModelEditora::PridajZariadenia).
struct TNoveZariadenie {
    QString Meno;
    std::optional<std::int32_t> Druh;  // none: the first kind's
};

class TModelEditora : public QObject {
    Q_OBJECT
public:
    explicit TModelEditora(QObject* rodic = nullptr);
    ~TModelEditora() override;

    // ---- The folder -------------------------------------------------------

    // Opens the content folder `priecinok` (any folder: a new one is empty
    // content), locking it against a second editor; a save of it that was
    // stopped part way is finished first. The folder open before is closed,
    // its unsaved work dropped: ask the teacher before.
    TVysledokOtvorenia Otvor(const QString& priecinok);
    // Writes a new content into `priecinok` (made when missing; it must hold
    // no content files) and opens it.
    TVysledokOtvorenia VytvorObsah(const QString& priecinok, EZaciatok zaciatok);
    // The same with the files given, byte for byte, through the safe save (a
    // shared content unpacked). A name that is not a plain file name is left out.
    TVysledokOtvorenia VytvorObsah(const QString& priecinok, const TSuboryObsahu& subory);
    // Closes the folder: its lock goes, and its recovery (unsaved work is
    // dropped: ask the teacher before).
    void Zatvor();

    QString Priecinok() const;  // empty when none is open
    bool JeOtvoreny() const;
    // The example content installed with the program: never written; a
    // save goes to another folder ("Uložiť ako…").
    bool JeInstalovany() const;
    // Unsaved changes: the window title's mark. The undo stack's clean state.
    bool Zmeneny() const;

    // Where the example content installed with the program is; set once by
    // the program (InstalovanyObsah), so it is never written.
    static void NastavInstalovanyObsah(const QString& priecinok);
    // Whether `priecinok` is that example (by any path to it).
    static bool JeInstalovanyPriecinok(const QString& priecinok);
    // Where a new content is offered: "Edukačný softvér/Môj obsah" in the
    // user's documents, with a number added when taken.
    static QString PredvolenyNovyPriecinok();

    // ---- The content ------------------------------------------------------

    const TObsahNaUpravu& Obsah() const;
    QUndoStack& Zasobnik();

    // Game 1's devices.
    int PocetZariadeni() const;
    const TZariadenie& Zariadenie(int riadok) const;
    QString MenoZariadenia(int riadok) const;  // as the teacher sees it
    QImage ObrazokZariadenia(int riadok) const;  // null when its picture is missing or unreadable
    // The picture's fault (missing file ...), when it has one.
    std::optional<EChyba> ChybaObrazkaZariadenia(int riadok) const;

    // The kinds, and a kind's row by its number (none: no kind has it).
    int PocetDruhov() const;
    const TMeno& Druh(int riadok) const;
    QString MenoDruhu(int riadok) const;
    std::optional<int> RiadokDruhu(std::int32_t cislo) const;
    // How many devices have the kind of this row.
    int PouzitieDruhu(int riadok) const;

    // The pictures loaded by their own names.
    const TObrazok& Obrazok(EObrazok ktory) const;

    // The descriptions of popisy.txt (for a pupil with a screen reader), as
    // the teacher sees them: without the separating blank; empty for none.
    // A device's is that of its picture number.
    QString PopisObrazka(std::int32_t cislo) const;
    QString PopisZariadenia(int riadok) const;
    QString PopisKonektora(std::int32_t cislo) const;  // 1 to 6

    // Every piece kept as written, of one file or all four.
    std::vector<TSurovyRiadokNaUpravu> SuroveRiadky(ESubor subor) const;
    std::vector<TSurovyRiadokNaUpravu> SuroveRiadky() const;
    // The end of a file kept as it was (after a Ctrl-Z ...); empty for none.
    const std::string& Zvysok(ESubor subor) const;

    // Whether a file can be edited: not one that is there and could not be
    // read (the editor never overwrites it); its fault when not.
    std::optional<EChyba> ChybaUpravy(ESubor subor) const;

    // ---- Changes: each one command on Zasobnik() ---------------------------

    // A new device at `riadok` (PocetZariadeni(): at the end), named `meno`,
    // of the kind `druh` (none: the first kind's), without a picture (its
    // number is a fresh one with no file, told by the check until one is
    // imported). Its row, or why not.
    std::variant<int, EChyba> PridajZariadenie(int riadok, const QString& meno = {},
                                               std::optional<std::int32_t> druh = std::nullopt);
    // Several devices at `riadok`, in the order given, as one step (a list
    // pasted at once), each as PridajZariadenie adds one. The row of the
    // first, or why not: then none is added.
    std::variant<int, EChyba> PridajZariadenia(int riadok, const std::vector<TNoveZariadenie>& zariadenia);
    // A copy right below it, with the same picture. Its row, or why not.
    std::variant<int, EChyba> DuplikujZariadenie(int riadok);
    void OdstranZariadenie(int riadok);
    // To row `na` (one up: riadok - 1, one down: riadok + 1).
    void PresunZariadenie(int riadok, int na);
    // Typing: consecutive renames of one device are one step, until
    // UkonciPisanie() or another change.
    std::optional<EChyba> PremenujZariadenie(int riadok, const QString& meno);
    void ZmenDruhZariadenia(int riadok, std::int32_t druh);
    // A 128 x 128 picture (from TImportObrazka) becomes the device's, under a
    // fresh number; the picture it had stays in the folder until a save finds
    // no record naming it. Its description goes with it to the new number
    // (copied when another device still shows the old picture).
    void NastavObrazokZariadenia(int riadok, const QImage& obrazok);

    // Kinds: a new one gets the number after the highest. Its row, or why not.
    std::variant<int, EChyba> PridajDruh(const QString& meno);
    std::optional<EChyba> PremenujDruh(int riadok, const QString& meno);
    // Deletes a kind; the devices of that kind get the kind numbered
    // `noveCislo` (the window asks which; none only when PouzitieDruhu is 0,
    // else the devices keep the number no kind has, which the check tells).
    void OdstranDruh(int riadok, std::optional<std::int32_t> noveCislo = std::nullopt);

    // The title picture, the marks and the computer: a picture of its size
    // (RozmerObrazka, from TImportObrazka), saved as PNG.
    void NastavObrazok(EObrazok ktory, const QImage& obrazok);
    // "Vrátiť pôvodný": the example content's picture, its file's bytes as they are.
    void VratPovodny(EObrazok ktory);

    // A piece kept as written, edited as text: when the text now reads as
    // records of its file, it becomes them; else it stays a piece, with the
    // fault it reads with. Refused when the file cannot hold it there.
    std::optional<EChyba> UpravSurovyRiadok(ESubor subor, int index, const QString& text);
    void OdstranSurovyRiadok(ESubor subor, int index);
    void OdstranZvysok(ESubor subor);

    // A description set (empty: removed). Typing merges into one step as a
    // rename does. A device's description goes with its picture: a picture
    // imported for it takes the description along (NastavObrazokZariadenia).
    std::optional<EChyba> NastavPopisObrazka(std::int32_t cislo, const QString& popis);
    std::optional<EChyba> NastavPopisZariadenia(int riadok, const QString& popis);
    std::optional<EChyba> NastavPopisKonektora(std::int32_t cislo, const QString& popis);

    // Game 2's files as whole values (its page builds the new value).
    std::optional<EChyba> NastavKonektory(const TSuborMien& konektory);
    std::optional<EChyba> NastavZariadeniaHry2(const TSuborSkupin& skupiny);

    // Ends a run of typing: the next rename is a step of its own.
    void UkonciPisanie();

    // ---- Game 2, by connector (model_hry2.cpp) ----------------------------

    // The connectors picture from a photo of a computer's back, cropped to
    // pc.png's size: it becomes the clean photo (PcFoto) and pc.png, with no
    // marker yet. A ready picture is taken as it is: pc.png alone, with no
    // clean photo and so no markers.
    void NastavFotkuPc(const QImage& foto);
    void NastavHotovyPc(const QImage& obrazok);
    // Places (or moves) the marker of connector `cislo` (1 to 6) at `kde` on
    // the clean photo; pc.png is drawn again from it with every marker
    // placed. `pisanie`: moves of one marker by keys merge into one step.
    // False when there is no clean photo or no such connector.
    bool PolozZnacku(int cislo, QPointF kde, bool pisanie = false);
    const std::array<std::optional<QPointF>, PocetKonektorov>& ZnackyPc() const;

    // A connector's name and its record (1 to 6: the place in hra2.txt; a
    // connector the file lacks has an empty name). Typing merges as a rename
    // does; naming a connector the file lacks adds the ones before it too.
    QString MenoKonektora(int cislo) const;
    std::optional<EChyba> PremenujKonektor(int cislo, const QString& meno);
    // The records hra2.txt holds (it must hold six; one past them is kept as written).
    int PocetZaznamovKonektorov() const;

    // The devices of a connector's groups in hra3.txt (skupiny_hry2.h; 0:
    // those in a group of no connector 1 to 6), by their place among them.
    QStringList ZariadeniaKonektora(int konektor) const;
    // Their indices in hra3.txt's records, as the check's findings name them.
    std::vector<std::size_t> IndexyZariadeniKonektora(int konektor) const;
    std::optional<EChyba> PridajDoSkupiny(int konektor, const QStringList& mena);
    void OdstranZoSkupiny(int konektor, int poradie);
    std::optional<EChyba> PremenujVSkupine(int konektor, int poradie, const QString& meno);
    std::optional<EChyba> PresunDoSkupiny(int konektor, int poradie, int novyKonektor);

    // ---- Checked as she types ---------------------------------------------

    // The rules on the unsaved content, each finding at what it is about.
    // Cheap to call after every change: files not changed since the last
    // call are not written and read again.
    TKontrolaEditora Skontroluj(const QFont& pismoKariet = QFont()) const;

    // The unsaved content as the games play it.
    TObsah NaHranie() const;
    // Every file of the unsaved content (SuboryZObsahu), the files not
    // changed as the folder holds them, byte for byte: what is shared.
    TSuboryObsahu SuboryNaZdielanie() const;
    // Game 1 with only the devices of `riadky` (none: the first five), so
    // the teacher's new devices show at once.
    TObsah NaSkuskuHry1(const std::vector<int>& riadky) const;

    // ---- Save -------------------------------------------------------------

    // Writes what changed into the open folder (ulozenie.h tells how it
    // stays playable at every instant). On success the undo stack is clean,
    // the recovery removed, the folder is what `edusoft` plays and heads the
    // recent folders. On failure nothing of the edits is dropped: the
    // content stays as it is and unsaved, the recovery stays.
    TVysledokUlozenia Uloz();
    // Writes the whole content into `priecinok` (made when missing; it must
    // hold no content files) and goes on editing there.
    TVysledokUlozenia UlozAko(const QString& priecinok);
    // Only for tests: called before each step of a save (ulozenie.h).
    void NastavSledovanieUlozenia(TSledovanieUlozenia sledovanie);

    // ---- Recovery of unsaved work ----------------------------------------

    // Unsaved work is written every `ms` milliseconds after a change (and
    // not while nothing changed) to a file outside the content folder.
    void NastavIntervalObnovy(int ms);
    // Writes it now (the timer calls this). Whether it was written.
    bool ZapisObnovu();
    // The unsaved work found by Otvor becomes the content, as one step
    // that Undo takes back to the folder's content.
    std::optional<TChybaEditora> ObnovZObnovy();
    void ZahodObnovu();

signals:
    // Fine-grained, for the lists; ObsahZmeneny follows each change, undo
    // and redo included. The Bude... signals come right before the change,
    // the others right after: a QAbstractListModel calls its begin... and
    // end... from them. `na`: the row the device ends up at.
    void ZariadenieBudeVlozene(int riadok);
    void ZariadenieVlozene(int riadok);
    void ZariadenieBudeOdstranene(int riadok);
    void ZariadenieOdstranene(int riadok);
    void ZariadenieZmenene(int riadok);
    void ZariadenieBudePresunute(int z, int na);
    void ZariadeniePresunute(int z, int na);
    // The whole list changed (a folder opened, a recovery restored).
    void ZariadeniaBuduZmenene();
    void ZariadeniaZmenene();
    void DruhyBuduZmenene();
    void DruhyZmenene();
    void ObrazokZmeneny(EObrazok ktory);
    void SuroveRiadkyZmenene(ESubor subor);
    void PopisyZmenene();
    void HraDvaZmenena();
    void ObsahZmeneny();
    // Another folder is open (Otvor, VytvorObsah, UlozAko, Zatvor).
    void PriecinokZmeneny(const QString& priecinok);

public:
    // The inside, for the undo commands alone (stav_modelu.h).
    struct TStav;

private:
    TVysledokOtvorenia VytvorZPlanu(const QString& priecinok, const TPlanUlozenia& plan);
    std::optional<EChyba> NastavPopis(TCastPopisov cast, std::int32_t cislo, const QString& popis);

    friend class TPrikazEditora;
    std::unique_ptr<TStav> s_;
};
