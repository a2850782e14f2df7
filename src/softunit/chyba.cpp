// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chyba.h"

#include <cstddef>

// The texts below are translated on the Qt side, in the context "EChyba";
// these marks are how lupdate finds them (translations/update.sh names them
// as aliases of QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP). The readers
// themselves know nothing of Qt.
#define PRELOZ(kontext, text) text
// For texts with a count in %n, which a translation may give several plural forms. Untranslated,
// only the number is put in and the words stay as written, so a count of 1 reads "at most 1
// records".
#define PRELOZ_N(kontext, text) text

namespace {

// Turns a kind of fault and the values that go with it into text: a short reason and a detail that
// says where and what. One table holds the English templates for both; the other functions choose
// a template from it, fill in its placeholders and put the file and line before it. EChyba builds
// its what() from these same functions when it is constructed and keeps the parts, so that a
// caller can ask for the filled texts or for the bare templates to translate. The table also
// decides what is only a warning, by the reason it gives. Whoever raises a fault must pass the
// values in the order its template numbers them.
struct TSablona {
    const char* dovod;
    const char* popis;
    const char* popisZRiadku;  // a picture named on a line of a data file; null: as popis
};

const char* const ChybnyVstup = PRELOZ("EChyba", "Invalid input");
// A reason may hold placeholders too, and it is filled from the same values as the detail. Every
// kind that uses this one must therefore pass the picture's name as its first value.
const char* const NeotvorimObrazok = PRELOZ("EChyba", "Unable to open file \"%1\"");
const char* const NecitatelnyObrazok = PRELOZ("EChyba", "Unable to read the picture");
const char* const NenajdenySubor = PRELOZ("EChyba", "File not found");
// A warning stops nothing: it has no reason to give.
const char* const BezDovodu = "";
// The reason shared by the faults found while saving; the detail says what stands in the way.
const char* const NedaSaUlozit = PRELOZ("EChyba", "The file cannot be saved");
const char* const NedaSaOtvorit = PRELOZ("EChyba", "The shared content cannot be opened");
const char* const NedaSaRozbalit = PRELOZ("EChyba", "The shared content cannot be unpacked");

// The one place where a kind gets its texts. The pointers lead to string literals, which last as
// long as the program, so a template may be kept after the exception is gone.
TSablona Sablona(TDruhChyby druh)
{
    // There is no default, so a compiler that warns about enumerators missing from a switch can
    // point out a new kind without texts.
    switch (druh) {
    case TDruhChyby::SuborChyba:
        return {NenajdenySubor, PRELOZ("EChyba", "there is no such file in the content folder"), nullptr};
    case TDruhChyby::SuborJePriecinok:
        return {PRELOZ("EChyba", "Is a directory"), PRELOZ("EChyba", "the file cannot be read"), nullptr};
    case TDruhChyby::SuborNecitatelny:
        return {PRELOZ("EChyba", "Access denied"), PRELOZ("EChyba", "the file cannot be read"), nullptr};
    case TDruhChyby::SuborNieJeObycajny:
        return {ChybnyVstup, PRELOZ("EChyba", "this is not an ordinary file"), nullptr};
    // Here %1 is the size found and %2 the limit. The next kind, SuborRastie, has no size to tell
    // and takes the limit as %1, so the values of one do not fit the other.
    case TDruhChyby::SuborPrilisVelky:
        return {ChybnyVstup, PRELOZ("EChyba", "the file is too large (%1 bytes; at most %2)"), nullptr};
    case TDruhChyby::SuborRastie:
        return {ChybnyVstup, PRELOZ("EChyba", "the file is too large (at most %1 bytes)"), nullptr};
    // The name found comes first and the right one second: {"Hra.txt", "hra.txt"} asks to rename
    // "Hra.txt" to "hra.txt". The two file kinds after this one keep the same order; the picture
    // kinds have it the other way round.
    case TDruhChyby::SuborInePismena:
        return {NenajdenySubor,
                PRELOZ("EChyba", "there is no such file in the content folder, but there is \"%1\": the program tells "
                                 "capital letters from small ones, rename it to \"%2\""),
                nullptr};
    case TDruhChyby::SuborDvojitaPripona:
        return {NenajdenySubor,
                PRELOZ("EChyba", "there is no such file in the content folder, but there is \"%1\", whose name ends in "
                                 "the extension twice (Windows hides the last one): rename it to \"%2\""),
                nullptr};
    case TDruhChyby::SuborInaPripona:
        return {NenajdenySubor,
                PRELOZ("EChyba", "there is no such file in the content folder, but there is \"%1\", a word "
                                 "processor's document: save it as plain text in the UTF-8 encoding, named \"%2\""),
                nullptr};
    case TDruhChyby::SuborJeDokument:
        return {ChybnyVstup,
                PRELOZ("EChyba", "the file is a Word document, not plain text: save it as plain text in the UTF-8 "
                                 "encoding (in Word: Save As, Plain Text)"),
                nullptr};
    case TDruhChyby::SuborJeArchiv:
        return {ChybnyVstup,
                PRELOZ("EChyba", "the file is a zip archive, not plain text: unpack it and put the files from it in "
                                 "the content folder"),
                nullptr};
    case TDruhChyby::NieJeCislo:
        return {ChybnyVstup, PRELOZ("EChyba", "\"%1\" is not a number"), nullptr};
    // Takes the same single value as NieJeCislo; only the advice about the byte-order mark is
    // added.
    case TDruhChyby::NieJeCisloBom:
        return {ChybnyVstup,
                PRELOZ("EChyba", "\"%1\" is not a number; the file begins with a byte-order mark: save it as UTF-8 "
                                 "without BOM"),
                nullptr};
    // The length is told in bytes, not letters: in UTF-8 "Učiteľ" has six letters but takes eight
    // bytes, since č and ľ take two each.
    case TDruhChyby::DlheMeno:
        return {ChybnyVstup, PRELOZ("EChyba", "the name is %1 bytes long (at most %2)"), nullptr};
    case TDruhChyby::NieJeUtf8:
        return {ChybnyVstup, PRELOZ("EChyba", "the text is not UTF-8 (save the file in the UTF-8 encoding)"), nullptr};
    // The limit goes in the count, not among the values, so that a translation can choose its
    // plural by it. Left negative, the count would leave a bare %n in the text.
    case TDruhChyby::PrilisVelaZaznamov:
        return {ChybnyVstup, PRELOZ_N("EChyba", "one record too many: the file may hold at most %n records"), nullptr};
    case TDruhChyby::ZaznamNavyse:
        return {ChybnyVstup,
                PRELOZ_N("EChyba", "one record too many: the file must hold exactly %n records, one per line"),
                nullptr};
    // The count is the number needed and %1 the number found: a count of 5 with {"3"} reads "needs
    // at least 5 devices, one per line, but the file holds 3". ZlyPocetKonektorov and
    // MaloZariadeni split their numbers in the same way.
    case TDruhChyby::MaloObrazkov:
        return {ChybnyVstup,
                PRELOZ_N("EChyba", "the game needs at least %n devices, one per line, but the file holds %1"),
                nullptr};
    case TDruhChyby::ZlyPocetKonektorov:
        return {ChybnyVstup,
                PRELOZ_N("EChyba", "the file must hold exactly %n connectors, one per line, but it holds %1"),
                nullptr};
    case TDruhChyby::MaloZariadeni:
        return {ChybnyVstup,
                PRELOZ_N("EChyba", "the game needs at least %n different device names, but the file holds %1"),
                nullptr};
    // The first picture kind with two details. With the file "7.png" and the values {"7.png"} the
    // short one is used, as the file already names the picture. With the file "hra1.txt" and the
    // same values the longer one is used, which names the picture itself and speaks of "this
    // line".
    case TDruhChyby::ObrazokChyba:
        return {NeotvorimObrazok, PRELOZ("EChyba", "the picture is not in the content folder"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not in the content folder: add it, or "
                                 "correct the picture number")};
    case TDruhChyby::ObrazokNieJeSubor:
        return {NeotvorimObrazok, PRELOZ("EChyba", "the picture is not a file"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not a file")};
    case TDruhChyby::ObrazokNieJePng:
        return {NecitatelnyObrazok, PRELOZ("EChyba", "the picture is not a PNG picture"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not a PNG picture")};
    case TDruhChyby::ObrazokNecitatelny:
        return {NecitatelnyObrazok, PRELOZ("EChyba", "the picture is not a readable PNG picture"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not a readable PNG picture")};
    // The values are name, width, height and limit, and the limit is used twice, for a square.
    // {"7.png", "5000", "300", "4096"} reads "5000 x 300 pixels (at most 4096 x 4096)". The short
    // detail leaves %1 out, but the name must still be passed, or the numbers would shift.
    case TDruhChyby::ObrazokPrilisVelky:
        return {PRELOZ("EChyba", "Image too large"), PRELOZ("EChyba", "the picture is %2 x %3 pixels (at most %4 x %4)"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is %2 x %3 pixels (at most %4 x %4)")};
    // The only detail already names the picture and speaks of the line, so there is no second
    // wording to choose.
    case TDruhChyby::ObrazkyPrilisVelke:
        return {PRELOZ("EChyba", "Image too large"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line would take the pictures in memory past %2 MiB "
                                 "(too many large pictures; a device picture should be %3 x %3)"),
                nullptr};
    // The name wanted is %1 and the name found %2, the reverse of SuborInePismena. The wanted one
    // has to be first, because the reason shows it and SablonaPopisu compares it with the file.
    // ObrazokDvojitaPripona and ObrazokInaPripona follow the same order.
    case TDruhChyby::ObrazokInePismena:
        return {NeotvorimObrazok,
                PRELOZ("EChyba", "the picture is not in the content folder, but \"%2\" is: the program tells capital "
                                 "letters from small ones, rename it to \"%1\""),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not in the content folder, but \"%2\" is: "
                                 "the program tells capital letters from small ones, rename it to \"%1\"")};
    case TDruhChyby::ObrazokDvojitaPripona:
        return {NeotvorimObrazok,
                PRELOZ("EChyba", "the picture is not in the content folder, but \"%2\" is, whose name ends in the "
                                 "extension twice (Windows hides the last one): rename it to \"%1\""),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not in the content folder, but \"%2\" is, "
                                 "whose name ends in the extension twice (Windows hides the last one): rename it to "
                                 "\"%1\"")};
    case TDruhChyby::ObrazokInaPripona:
        return {NeotvorimObrazok,
                PRELOZ("EChyba", "the picture is not in the content folder, but \"%2\" is: save it as a PNG picture "
                                 "named \"%1\""),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is not in the content folder, but \"%2\" is: "
                                 "save it as a PNG picture named \"%1\"")};
    // Here %2 is the name of the format found, put before the word "picture".
    case TDruhChyby::ObrazokInyFormat:
        return {NecitatelnyObrazok,
                PRELOZ("EChyba", "the picture is a %2 picture, not PNG: open it in a drawing program and save it as "
                                 "PNG"),
                PRELOZ("EChyba", "the picture \"%1\" named on this line is a %2 picture, not PNG: open it in a "
                                 "drawing program and save it as PNG")};

    // From this kind to NepopisaneKonektory every case gives BezDovodu as its reason, and that
    // alone makes them warnings. A new warning has to return the same constant.
    case TDruhChyby::ObrazokNieJe128:
        return {BezDovodu,
                PRELOZ("EChyba", "the picture \"%1\" is %2 x %3 pixels, not %4 x %4: the game scales it into its "
                                 "place, keeping its proportions"),
                nullptr};
    // No picture name is among these values: they begin with the width. The picture is named only
    // by the fault's file, which Miesto puts before the text.
    case TDruhChyby::VacsiAkoPlocha:
        return {BezDovodu,
                PRELOZ("EChyba", "the picture is %1 x %2 pixels, larger than the drawing surface (%3 x %4): the rest "
                                 "is cut off"),
                nullptr};
    case TDruhChyby::LenCisloObrazka:
        return {BezDovodu,
                PRELOZ("EChyba", "only the picture number %1 is on this line: the game takes the kind number and the "
                                 "name from line %2 as the rest of this record"),
                nullptr};
    case TDruhChyby::NazovBezMena:
        return {BezDovodu, PRELOZ("EChyba", "the device has no name: its name card would be blank"), nullptr};
    case TDruhChyby::DruhBezMena:
        return {BezDovodu, PRELOZ("EChyba", "the kind has no name: its kind card would be blank"), nullptr};
    case TDruhChyby::KonektorBezMena:
        return {BezDovodu,
                PRELOZ("EChyba", "the connector has no name: its card and the question about it would be blank"),
                nullptr};
    case TDruhChyby::ZariadenieBezMena:
        return {BezDovodu, PRELOZ("EChyba", "the device has no name: its card would be blank"), nullptr};
    case TDruhChyby::PrazdnyRiadok:
        return {BezDovodu, PRELOZ("EChyba", "an empty line is read as a device with no name: its card would be blank"),
                nullptr};
    // One warning stands for the whole run of empty lines, with their number in the count, where
    // PrazdnyRiadok speaks of a single line.
    case TDruhChyby::PrazdneRiadkyNaKonci:
        return {BezDovodu,
                PRELOZ_N("EChyba", "the file ends with %n empty lines: each is read as a device with no name, and "
                                   "pupils would see an empty card; delete them"),
                nullptr};
    // The count is how many cards fit, not how many are too many. "This kind" is the one on the
    // fault's line, so that line should be the first kind that no longer fits.
    case TDruhChyby::DruhyMimoPlochy:
        return {BezDovodu,
                PRELOZ_N("EChyba", "only %n kind cards fit on the drawing surface: this kind and those after it would "
                                   "lie off its edge"),
                nullptr};
    case TDruhChyby::ZiadneDruhy:
        return {BezDovodu,
                PRELOZ("EChyba", "the file holds no kinds: no kind card can be placed, game 1 cannot be finished"),
                nullptr};
    case TDruhChyby::DruhNieJe:
        return {BezDovodu, PRELOZ("EChyba", "kind %1 is not in %2: no kind card would be right for this device"),
                nullptr};
    // The number written is %1, the place by order %2, and what the numbers can be seen on %3:
    // {"5", "3", "pc.png"} says that 5 is written but this is connector 3, by the numbers on
    // pc.png.
    case TDruhChyby::KonektorInePoradie:
        return {BezDovodu,
                PRELOZ("EChyba", "the number %1 is written here, but the game numbers the connectors by their order in "
                                 "the file: this is connector %2 (write the connectors in the order of the numbers on "
                                 "%3)"),
                nullptr};
    case TDruhChyby::KonektorMimo:
        return {BezDovodu,
                PRELOZ("EChyba", "connector %1 is not one of 1 to %2 (%3): the devices of this group cannot be "
                                 "answered right"),
                nullptr};
    // The placeholders go by their digit, not by where they stand: the text begins with %2, the
    // other connector, while the shared name is still the first value.
    case TDruhChyby::KonektorRovnakeMeno:
        return {BezDovodu,
                PRELOZ("EChyba", "connector %2 has the same name, \"%1\": the question about either of them can be "
                                 "answered right only by chance"),
                nullptr};
    case TDruhChyby::MenoZmensene:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" is too wide for its card: the card shows it in smaller letters"),
                nullptr};
    // The whole name is %1 and %2 is what is left of it on the card, so that the teacher can see
    // where it is cut.
    case TDruhChyby::MenoSkratene:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" is too wide for its card even in smaller letters: pupils see only "
                                 "\"%2\"; shorten it"),
                nullptr};
    case TDruhChyby::OtazkaSkratena:
        return {BezDovodu,
                PRELOZ("EChyba", "game 2's question about the connector \"%1\" does not fit in its place even in "
                                 "smaller letters over two lines: pupils see only: %2; shorten the name"),
                nullptr};
    // The text promises a code such as <U+0009> in place of the tab, but filling a template copies
    // a value unchanged. The name must come with the code already written in it. The same holds
    // for MenoZvlastnaMedzera, MenoNeviditelneZnaky and PopisNeviditelneZnaky.
    case TDruhChyby::MenoTabulator:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" holds a tab (shown here as <U+0009>; it comes with text copied from "
                                 "a spreadsheet): the card shows a wide gap there; write one blank instead"),
                nullptr};
    case TDruhChyby::MenoDveMedzery:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" holds two blanks in a row: the card shows a wide gap; leave one "
                                 "blank"),
                nullptr};
    case TDruhChyby::MenoMedzeraNaZaciatku:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" begins with a blank: the card shows it moved to the right; delete "
                                 "the blank"),
                nullptr};
    case TDruhChyby::MenoMedzeraNaKonci:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" ends with a blank, which no one sees, but the game takes it as part "
                                 "of the name; delete it"),
                nullptr};
    case TDruhChyby::MenoZvlastnaMedzera:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" holds a special blank, shown here as a code (<U+00A0> is Word's "
                                 "non-breaking space): it prints as a plain blank, so the line looks right, but it is "
                                 "not one; write a plain blank instead"),
                nullptr};
    case TDruhChyby::MenoNeviditelneZnaky:
        return {BezDovodu,
                PRELOZ("EChyba", "the name \"%1\" holds characters that cannot be seen, shown here as codes (such as "
                                 "<U+200B>, a zero-width space, or <U+FEFF>, a byte-order mark): delete them"),
                nullptr};
    // The whole description comes first, then the word in it that gives the answer away.
    case TDruhChyby::PopisMenujeOdpoved:
        return {BezDovodu,
                PRELOZ("EChyba", "the description \"%1\" names \"%2\", which the pupil is to find: it gives the "
                                 "answer away; say what the picture shows instead"),
                nullptr};
    // The picture's number is %1 although the file, %2, is named before it in the text.
    case TDruhChyby::PopisBezObrazka:
        return {BezDovodu, PRELOZ("EChyba", "no device of %2 has picture %1: this description is never heard"),
                nullptr};
    case TDruhChyby::PopisKonektoraMimo:
        return {BezDovodu, PRELOZ("EChyba", "connector %1 is not one of 1 to %2: this description is never heard"),
                nullptr};
    // The fault's line is the later description, the one not used, and %2 is the line of the
    // earlier one that is.
    case TDruhChyby::ObrazokPopisanyZnova:
        return {BezDovodu,
                PRELOZ("EChyba", "picture %1 is described on line %2 already: the game says only that description"),
                nullptr};
    case TDruhChyby::KonektorPopisanyZnova:
        return {BezDovodu,
                PRELOZ("EChyba", "connector %1 is described on line %2 already: the game says only that description"),
                nullptr};
    // Length and limit are in characters here, because they stand for the time the text takes to
    // hear, unlike DlheMeno, which speaks of bytes.
    case TDruhChyby::PopisDlhy:
        return {BezDovodu,
                PRELOZ("EChyba", "the description \"%1\" is %2 characters long: the pupil hears it each time he "
                                 "comes to the picture, and a screen reader takes over three seconds for more than "
                                 "%3; shorten it"),
                nullptr};
    case TDruhChyby::PopisPrazdny:
        return {BezDovodu,
                PRELOZ("EChyba", "only the number %1 is on this line: write its description after it, or delete the "
                                 "line"),
                nullptr};
    case TDruhChyby::PopisNeviditelneZnaky:
        return {BezDovodu,
                PRELOZ("EChyba", "the description \"%1\" holds characters that cannot be seen, shown here as codes "
                                 "(such as <U+200B>, a zero-width space): a screen reader may stumble over them; "
                                 "delete them"),
                nullptr};
    // One warning covers all such pictures: the count says how many, %1 lists them and %2 is the
    // file with the devices. The list is put in as it comes, already joined into one value.
    case TDruhChyby::NepopisaneObrazky:
        return {BezDovodu,
                PRELOZ_N("EChyba", "%n device pictures of %2 have no description (%1): a pupil who cannot see "
                                   "them hears only \"Obrázok\" and a number"),
                nullptr};
    case TDruhChyby::NepopisaneKonektory:
        return {BezDovodu,
                PRELOZ_N("EChyba", "%n connectors have no description (%1): a pupil who cannot see the computer "
                                   "does not hear what they look like"),
                nullptr};
    // From here on the kinds have reasons again. This detail takes several lines, so in what()
    // only the first line break parts the reason from the detail, and the later ones belong to the
    // detail.
    case TDruhChyby::ObsahNenajdeny:
        return {PRELOZ("EChyba", "No content found"),
                PRELOZ("EChyba", "None of the content files (hra.txt, logo.png ...) is in the folders tried:\n"
                                 "  %1 (the working folder)\n"
                                 "  %2 (the content installed with the program)\n"
                                 "Start the program in a content folder, or name the folder: edusoft FOLDER"),
                nullptr};
    case TDruhChyby::PriecinokNenajdeny:
        return {PRELOZ("EChyba", "Folder not found"),
                PRELOZ("EChyba", "\"%1\", named on the command line, is not a folder"), nullptr};
    case TDruhChyby::PriecinokNedostupny:
        return {PRELOZ("EChyba", "Access denied"),
                PRELOZ("EChyba", "the program cannot open the folder \"%1\""), nullptr};
    // This kind and those down to ZvysokInde say why content cannot be written: saved as it is, it
    // would not read back the same.
    case TDruhChyby::MenoSKoncomRiadku:
        return {NedaSaUlozit, PRELOZ("EChyba", "the name \"%1\" holds a line break: a name is one line"), nullptr};
    case TDruhChyby::MenoSCtrlZ:
        return {NedaSaUlozit,
                PRELOZ("EChyba", "the name \"%1\" holds the byte Ctrl-Z (code 26), which ends the file"), nullptr};
    // The number and the name stand side by side on the line, and the name brings its own blank.
    // Number 1 with the name "2D" would be written "12D", which begins with 12.
    case TDruhChyby::MenoBezMedzery:
        return {NedaSaUlozit,
                PRELOZ("EChyba", "the name \"%1\" does not begin with a blank: the number before it would take it in"),
                nullptr};
    case TDruhChyby::MenoBodkociarka:
        return {NedaSaUlozit, PRELOZ("EChyba", "a device cannot be named \";\": a line of only \";\" ends a group"),
                nullptr};
    case TDruhChyby::PrazdneMenoNaKonci:
        return {NedaSaUlozit,
                PRELOZ("EChyba", "the last device has an empty name, which is read only when a line end ends the file"),
                nullptr};
    // The line in %1 is told in the text itself, apart from the line the fault may carry for the
    // place.
    case TDruhChyby::SurovyRiadokInde:
        return {NedaSaUlozit,
                PRELOZ("EChyba", "line %1, kept as it was read since it could not be read, would read otherwise here: "
                                 "correct it or delete it"),
                nullptr};
    case TDruhChyby::ZvysokInde:
        return {NedaSaUlozit,
                PRELOZ("EChyba", "the end of the file, left unread after too many faults, would now be read: save it as "
                                 "it is and open it again"),
                nullptr};
    // This kind and those down to ZipNovsiFormat refuse an archive when it is opened, and share
    // one reason. Those about a single entry take its name as %1. None has a second wording, so
    // the file is never compared with that name.
    case TDruhChyby::ZipNieJeZip:
        return {NedaSaOtvorit, PRELOZ("EChyba", "the file is not shared content: it is not a zip archive"), nullptr};
    case TDruhChyby::ZipPoskodeny:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the zip archive is damaged or incomplete, so the list of its files cannot be read (was "
                                 "it cut short while being copied or downloaded?)"),
                nullptr};
    case TDruhChyby::ZipPrilisVelky:
        return {NedaSaOtvorit, PRELOZ("EChyba", "the file is too large for shared content (%1 bytes; at most %2)"),
                nullptr};
    // The limit is in the count and the number found in %1, as in the kinds that speak of too few
    // devices.
    case TDruhChyby::ZipVelaPoloziek:
        return {NedaSaOtvorit,
                PRELOZ_N("EChyba", "the archive holds %1 entries; shared content holds at most %n"), nullptr};
    case TDruhChyby::ZipBezObsahu:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the archive holds none of the content's files (hra.txt, logo.png ...)"), nullptr};
    case TDruhChyby::ZipSifrovany:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" is encrypted (protected by a password): shared content is never "
                                 "encrypted"),
                nullptr};
    case TDruhChyby::ZipAbsolutnaCesta:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" names a path from the root of a disk: it would be written outside "
                                 "the folder it is unpacked into"),
                nullptr};
    case TDruhChyby::ZipNadradenyPriecinok:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" climbs out of its folder with \"..\": it would be written outside "
                                 "the folder it is unpacked into"),
                nullptr};
    case TDruhChyby::ZipDivnaCesta:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" has a path with an empty part or a \".\" in it"), nullptr};
    case TDruhChyby::ZipOdkaz:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" is a link, not a file: a link may point anywhere on the computer"),
                nullptr};
    case TDruhChyby::ZipNieObycajny:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" is not an ordinary file (a device, a named pipe, or a folder named as a file)"), nullptr};
    case TDruhChyby::ZipVnorenyPriecinok:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" lies in a folder within a folder: the content's files lie at the "
                                 "top of the archive or all in one folder"),
                nullptr};
    case TDruhChyby::ZipNeznamaMetoda:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" is compressed by a method the program cannot unpack (method %2); "
                                 "pack the content again as an ordinary zip archive"),
                nullptr};
    case TDruhChyby::ZipNeznamySubor:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" is not a file of a content: shared content holds only hra.txt, "
                                 "hra1.txt, hra2.txt, hra3.txt, popisy.txt, logo.png, pc.png, pc-foto.png, ok.png, zle.png, "
                                 "the numbered pictures (1.png, 2.png ...) and its description edusoft.json"),
                nullptr};
    case TDruhChyby::ZipDvaPriecinky:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entries \"%1\" and \"%2\" lie in different places: the content's files lie at "
                                 "the top of the archive or all in one folder"),
                nullptr};
    // Both names are given, since either may be the one to remove: names that differ only in
    // capital letters are one name to Windows.
    case TDruhChyby::ZipDvojity:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entries \"%1\" and \"%2\" have the same name but for capital letters: unpacked "
                                 "on Windows, one would take the place of the other"),
                nullptr};
    case TDruhChyby::ZipPolozkaPrilisVelka:
        return {NedaSaOtvorit, PRELOZ("EChyba", "the entry \"%1\" is too large (%2 bytes; at most %3)"), nullptr};
    // Here %2 is the sum of the unpacked files with this entry in it, not the entry's own size as
    // in ZipPolozkaPrilisVelka. The entry named is the one that takes the sum over the limit.
    case TDruhChyby::ZipObsahPrilisVelky:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "with the entry \"%1\" the files unpacked would take %2 bytes (at most %3)"), nullptr};
    // Here %2 and %3 are ratios, not sizes: an entry of 1000 bytes that unpacks to 500000 grows
    // 500 times.
    case TDruhChyby::ZipBomba:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" would grow %2 times when unpacked (at most %3): such a file is made "
                                 "to fill the disk"),
                nullptr};
    case TDruhChyby::ZipNesedi:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "the entry \"%1\" unpacks to other data than the archive declares for it (its size or "
                                 "its checksum): the file is damaged, or made to deceive"),
                nullptr};
    case TDruhChyby::ZipObrazokNecitatelny:
        return {NedaSaOtvorit, PRELOZ("EChyba", "the picture \"%1\" is not a readable PNG picture"), nullptr};
    // The values have the same order as in ObrazokPrilisVelky: name, width, height, limit. The
    // name stands in the text itself, because the fault's file may be the archive.
    case TDruhChyby::ZipObrazokPrilisVelky:
        return {NedaSaOtvorit, PRELOZ("EChyba", "the picture \"%1\" is %2 x %3 pixels (at most %4 x %4)"), nullptr};
    case TDruhChyby::ZipObrazkyPrilisVelke:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "with the picture \"%1\" the pictures would take more than %2 MiB of memory"),
                nullptr};
    case TDruhChyby::ZipPopisChybny:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "its description \"%1\" (the title, the author and the versions) cannot be read"),
                nullptr};
    // The program's version, %3, is shown before the format's number, %2; the values still go in
    // by number: description, format, version.
    case TDruhChyby::ZipNovsiFormat:
        return {NedaSaOtvorit,
                PRELOZ("EChyba", "its description \"%1\" says it was made by a newer version of the program (%3, "
                                 "format %2): install that version or a newer one to open it"),
                nullptr};
    case TDruhChyby::ZipPriecinokExistuje:
        return {NedaSaRozbalit,
                PRELOZ("EChyba", "the folder \"%1\" already holds files: the content is unpacked only into a new or "
                                 "empty folder, so that nothing is written over"),
                nullptr};
    // The folder is %1 and the file %2, though the text names the file first. ZipPriecinokExistuje
    // has the folder as %1 too.
    case TDruhChyby::ZipNedaSaZapisat:
        return {NedaSaRozbalit, PRELOZ("EChyba", "the file \"%2\" cannot be written into the folder \"%1\""),
                nullptr};
    }
    // Reached only by a value that is none of the kinds above. The texts are empty rather than
    // null, since callers make a std::string of them.
    return {"", "", nullptr};
}

// A picture's faults name it as their first value; told at the line of a data
// file that named it, the fault has that file instead of the picture.
const char* SablonaPopisu(TDruhChyby druh, const std::string& subor, const std::vector<std::string>& hodnoty)
{
    const TSablona sablona = Sablona(druh);
    // The check for no values must come before front(), which may not be called on an empty
    // vector. The names are compared exactly, so a picture's file has to be spelled as in the
    // first value; "./7.png" against "7.png" would count as a data file and give the wording for a
    // line.
    const bool zRiadku = sablona.popisZRiadku && !hodnoty.empty() && subor != hodnoty.front();
    return zRiadku ? sablona.popisZRiadku : sablona.popis;
}

std::string Sprava(TDruhChyby druh, const std::vector<std::string>& hodnoty, int pocet, const std::string& dovod)
{
    // A reason passed in by the caller replaces the template and is taken as it is, with no
    // placeholders filled. A warning without one gives an empty text.
    return dovod.empty() ? VyplnSablonu(Sablona(druh).dovod, hodnoty, pocet) : dovod;
}

std::string Miesto(TDruhChyby druh, const std::string& subor, int riadok, const std::vector<std::string>& hodnoty,
                   int pocet)
{
    // The detail is chosen by the file, so the same file must go to the choice of template and to
    // the text before it.
    const std::string podrobnost = VyplnSablonu(SablonaPopisu(druh, subor, hodnoty), hodnoty, pocet);
    // A fault that belongs to no file is told without a prefix, and its line is then left out too.
    if (subor.empty())
        return podrobnost;
    return subor + (riadok > 0 ? ", line " + std::to_string(riadok) : std::string()) + ": " + podrobnost;
}

}  // namespace

bool JeVarovanie(TDruhChyby druh)
{
    // Compares the pointers, not the letters: a kind is a warning because its case returns the
    // constant BezDovodu itself. An empty literal written straight into a case need not have the
    // same address.
    return Sablona(druh).dovod == BezDovodu;
}

// Goes through the template once and appends to a new text, so what a value brings in is not
// searched again: a name that holds "%2" stays as the teacher wrote it. "at most %2" with
// {"70000", "65536"} becomes "at most 65536".
std::string VyplnSablonu(const std::string& sablona, const std::vector<std::string>& hodnoty, int pocet)
{
    std::string text;
    // Only a first guess: values longer than their placeholders make the text grow past it.
    text.reserve(sablona.size());
    for (std::size_t i = 0; i < sablona.size(); ++i) {
        // A percent sign at the very end has nothing after it to look at and is copied like any
        // other letter.
        if (sablona[i] == '%' && i + 1 < sablona.size()) {
            const char c = sablona[i + 1];
            // One digit is read, so "%10" is the first value followed by a 0, and a template can
            // use nine values at most. The digit less '1' is the index, from 0 for %1. A number
            // with no value to it is not an error: the placeholder stays in the text, where it can
            // be seen.
            if (c >= '1' && c <= '9' && static_cast<std::size_t>(c - '1') < hodnoty.size()) {
                text += hodnoty[static_cast<std::size_t>(c - '1')];
                // Skips the digit; the loop's own step then skips the percent sign's place, so
                // neither is copied.
                ++i;
                continue;
            }
            // A negative count means that there is none, and %n stays as it is; 0 is a real count
            // and is written.
            if (c == 'n' && pocet >= 0) {
                text += std::to_string(pocet);
                ++i;
                continue;
            }
        }
        text += sablona[i];
    }
    return text;
}

EChyba::EChyba(TDruhChyby druh, std::string subor, int riadok, std::vector<std::string> hodnoty, int pocet,
               std::string dovod)
    : std::runtime_error(::Sprava(druh, hodnoty, pocet, dovod) + "\n" + ::Miesto(druh, subor, riadok, hodnoty, pocet)),
      druh_(druh),
      subor_(std::move(subor)),
      riadok_(riadok),
      hodnoty_(std::move(hodnoty)),
      pocet_(pocet),
      dovod_(std::move(dovod))
{
}

// Gives the table's reason even when the caller passed one of his own, so it can differ from what
// Sprava() returns.
const char* EChyba::SablonaDovodu() const
{
    return Sablona(druh_).dovod;
}

// The template is not filled. It depends on the file and the first value as well as on the kind,
// so two faults of one kind may give different templates, and a translation must be looked up by
// the text returned here.
const char* EChyba::SablonaPopisu() const
{
    return ::SablonaPopisu(druh_, subor_, hodnoty_);
}

std::string EChyba::Sprava() const
{
    // Made again from the parts kept, by the same function as the first part of what(), so the two
    // agree.
    return ::Sprava(druh_, hodnoty_, pocet_, dovod_);
}

// The detail alone, without the file and line that Miesto() puts before it, for a caller who shows
// the place in his own way.
std::string EChyba::Podrobnost() const
{
    // Without the :: this is the method above, which already knows the file and the values.
    return VyplnSablonu(SablonaPopisu(), hodnoty_, pocet_);
}

std::string EChyba::Miesto() const
{
    // The same text as what() has after the reason; for a fault with no file it equals
    // Podrobnost().
    return ::Miesto(druh_, subor_, riadok_, hodnoty_, pocet_);
}
