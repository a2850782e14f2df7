// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Content folders that are whole, and the ways a teacher's content can be
// broken: shared by the tests of the window on hostile content and of the
// content checker.

#include "obsah.h"
#include "png_kus.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <string>

namespace pokazeny {

// Builds the string from pointer and length, so zero bytes survive. The pointer alone would end
// the copy at the first zero, and BinarnySmetie() and DokumentWord() both hold zeros that have to
// reach the file.
inline std::string Bajty(const QByteArray& b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Seven devices (pictures 1.png to 7.png), three kinds, six connectors and
// six devices grouped by connector: both games start on it.
inline const QByteArray DobreHra = "1 1 Klávesnica\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Myš\n5 2 Reproduktory\n"
                                   "6 1 Skener\n7 3 Dotykový displej\n";
// The numbers 1 to 3 are those in the second column of DobreHra, so each device there has a kind
// that is named here.
inline const QByteArray DobreHra1 = "1 Vstupné zariadenie\n2 Výstupné zariadenie\n3 Vstupno-výstupné\n";
// Holds exactly six lines, the count that the messages of hra2FiveRecords and hra2SevenRecords
// demand. It ends in a line break, so a row can append "7 PS/2\n" and get a true seventh line.
inline const QByteArray DobreHra2 = "1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n6 Mikrofón\n";
// Each group is a connector number on its own line, then one device name per line, with ";"
// between groups. Connectors 4 and 6 have no group. The text is 13 lines long with six different
// names, the least hra3.txt may hold; rows that append to it rely on that line count.
inline const QByteArray DobreHra3 = "1\nMyš\nKlávesnica\n;\n2\nMonitor\n;\n3\nTlačiareň\nSkener\n;\n5\nReproduktory\n";

// Descriptions of the seven pictures and the six connectors of DobryObsah,
// which it does not hold ("popisy.txt" is optional): pictures on lines 1 to
// 7, the ";" on line 8, the connectors on lines 9 to 14.
inline const QByteArray DobrePopisyObrazkov = "1 tmavá doska s radmi tlačidiel\n2 plochá obrazovka na nožičke\n"
                                              "3 skrinka, z ktorej vychádza papier\n4 oblé modré telo s kolieskom\n"
                                              "5 dve tmavé skrinky s kruhmi\n6 skrinka s vekom, na skle fotka\n"
                                              "7 tenká tabuľka s obrázkami\n";
// Has one line for each connector of DobreHra2, under the same numbers 1 to 6.
inline const QByteArray DobrePopisyKonektorov = "1 dva úzke otvory\n2 úzky zúžený otvor\n3 modrý diel s dierkami\n"
                                                "4 štvorcový otvor\n5 zelený krúžok\n6 ružový krúžok\n";
// Has to stay below the two constants it joins, because they are initialised in the order they are
// written here.
inline const QByteArray DobrePopisy = DobrePopisyObrazkov + ";\n" + DobrePopisyKonektorov;

// Builds a new value on each call, so a test can change its copy without touching the shared
// constants. Fields not set here keep the defaults of TObsahPriecinka.
inline TObsahPriecinka DobryObsah()
{
    TObsahPriecinka o;
    o.hra = Bajty(DobreHra);
    o.hra1 = Bajty(DobreHra1);
    o.hra2 = Bajty(DobreHra2);
    o.hra3 = Bajty(DobreHra3);
    o.pc = QSize(440, 500);
    return o;
}

// Used to set up a folder before it is broken, and by Oprav to bring it back to the same state
// afterwards.
inline void ZapisDobryObsah(const TDocasnyObsah& obsah)
{
    ZapisObsah(obsah, DobryObsah());
}

// A program file put in place of a data file: an ELF header, then bytes of
// every value.
inline QByteArray BinarnySmetie()
{
    // The literal is split after \x7F because E is a hexadecimal digit and would be taken into the
    // escape. The length 8 is given because the header ends in a zero byte, which a length found
    // by scanning would drop.
    QByteArray b("\x7F" "ELF\x02\x01\x01\x00", 8);
    // As 167 is odd, any 256 consecutive values of i give 256 different bytes: 13, 180, 91 and so
    // on. The 4096 steps go round 16 times, and every run yields the same content.
    for (int i = 0; i < 4096; ++i)
        b += static_cast<char>((i * 167 + 13) & 0xFF);
    return b;
}

// How one file of a content folder is broken.
enum class TPokazenie { Chyba, Priecinok, Rura, Bajty, Premenuj };

// Replaces `meno` in the content folder: removes it, puts a folder or a
// named pipe in its place, writes `bajty` into it, or renames it to the name
// `bajty` (a teacher's "Hra.TXT").
inline void Pokaz(const TDocasnyObsah& obsah, const QString& meno, TPokazenie ako, const QByteArray& bajty = {})
{
    // Renaming is done before the common removal below, which would delete the very file that is
    // to be renamed.
    if (ako == TPokazenie::Premenuj) {
        const QString nove = QString::fromUtf8(bajty);
        // QFile::rename does not overwrite, so a file left under the new name by an earlier row
        // has to go first or the rename fails.
        obsah.Zmaz(nove);
        // The QTest macros return from this helper only, not from the test that called it. After a
        // failure here the test is marked as failed but its body goes on, unless it asks
        // QTest::currentTestFailed().
        QVERIFY2(QFile::rename(obsah.Cesta(meno), obsah.Cesta(nove)), qPrintable(meno + " -> " + nove));
        return;
    }
    // Clears the name for what comes next: mkdir and mkfifo both fail if something already stands
    // there. For Chyba this removal is the whole job.
    obsah.Zmaz(meno);
    switch (ako) {
    // Premenuj has returned above and cannot get here. Its label keeps the switch complete without
    // a default, so a compiler can warn when a new kind of fault is added but not handled.
    case TPokazenie::Premenuj:
    case TPokazenie::Chyba:
        break;
    case TPokazenie::Priecinok:
        // Creates only the last part of the path, so the content folder itself must already exist.
        QVERIFY(QDir().mkdir(obsah.Cesta(meno)));
        break;
    case TPokazenie::Rura:
#ifdef Q_OS_UNIX
        // mkfifo returns 0 on success and takes a path in the encoding of the file system, hence
        // encodeName. A plain open for reading on such a pipe waits until somebody opens it for
        // writing, so a program that does not check the file type first would hang instead of
        // showing a message.
        QCOMPARE(::mkfifo(QFile::encodeName(obsah.Cesta(meno)).constData(), 0644), 0);
#else
        QFAIL("no named pipes in this file system");
#endif
        break;
    case TPokazenie::Bajty:
        // Bajty(...) here is the conversion function; the enumerator of the same name is reachable
        // only as TPokazenie::Bajty. With the default argument this writes an empty file, which is
        // a different fault from a missing one.
        obsah.Zapis(meno, Bajty(bajty));
        break;
    }
}

// Puts a whole file back where Pokaz broke it.
inline void Oprav(const TDocasnyObsah& obsah, const QString& meno)
{
    // Deals with the folder that Priecinok made. On an ordinary file or a pipe it does nothing,
    // and those are left to the next step.
    QDir(obsah.Cesta(meno)).removeRecursively();
    // Needed before writing: a pipe left in place would be opened in place of a new file. It also
    // takes away a broken popisy.txt, which DobryObsah does not bring back. Only `meno` is
    // handled, so a file that Premenuj moved stays under its new name.
    obsah.Zmaz(meno);
    ZapisDobryObsah(obsah);
}

// Adds no line breaks of its own, so `riadok` has to end in one if lines are wanted. A count of
// zero or less gives an empty array.
inline QByteArray Opakuj(const QByteArray& riadok, int krat)
{
    QByteArray b;
    for (int i = 0; i < krat; ++i)
        b += riadok;
    return b;
}

// The text as the program shows a teacher's bytes: the invisible characters
// of the fixtures here made visible.
inline QString Viditelne(QByteArray text)
{
    // Works on the bytes before decoding, on the by-value copy, so the caller's text is unchanged.
    // For example "2\xC2\xA0Tlačiareň" becomes "2<U+00A0>Tlačiareň", which shows in a test log why
    // the text is not a number.
    return QString::fromUtf8(
        text.replace("\x7F", "<U+007F>").replace("\xEF\xBB\xBF", "<U+FEFF>").replace("\xC2\xA0", "<U+00A0>"));
}

// Files of other formats, by their first bytes, as a teacher puts them in
// place of a picture or a data file.
inline QByteArray Jpeg()
{
    // A JFIF header, 200 filler bytes and the end-of-image marker: enough to be recognised by its
    // signature, not enough to be decoded. The length 20 is given because the header contains zero
    // bytes.
    return QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20) +
           QByteArray(200, '\x55') + QByteArray("\xFF\xD9", 2);
}

// The header of a 16 x 16 picture with a palette of two colours, followed at once by the trailer
// ";". There is no image data, so only the signature can identify it.
inline QByteArray Gif()
{
    return QByteArray("GIF89a\x10\x00\x10\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00;", 20);
}

// Unlike its neighbours this is a complete picture, encoded by Qt itself. Qt could therefore
// decode it, and the row using it shows that the program refuses it for its format and not because
// it is damaged.
inline QByteArray Bmp()
{
    QImage obraz(16, 16, QImage::Format_RGB32);
    obraz.fill(Qt::blue);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    obraz.save(&buffer, "BMP");
    return bmp;
}

// The sizes inside agree with the length. The whole is 20 + 24 = 44 bytes; 0x24 = 36 counts what
// follows the first 8 bytes, and 0x18 = 24 counts the filler. Change the filler and both numbers
// have to follow.
inline QByteArray WebP()
{
    return QByteArray("RIFF\x24\x00\x00\x00WEBPVP8 \x18\x00\x00\x00", 20) + QByteArray(24, '\x10');
}

// Word 97-2003 (a compound file), and Word 2007 and later (a zip of XML
// parts, the names of which stand uncompressed in the archive).
inline QByteArray DokumentWord()
{
    // The 8-byte signature of a compound file, padded with zeros to 512 bytes. Nothing in it is a
    // real document, so the Word message has to come from the signature.
    return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0');
}

// Lays out the signatures of a local header, a central directory entry and the end record, with
// the name `subor` readable in the first two. It cannot be unpacked; it serves only to be
// recognised by its first bytes and by the name inside.
inline QByteArray Zip(const QByteArray& subor)
{
    return QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + QByteArray(16, '\0') +
           QByteArray::number(subor.size()) + subor + QByteArray(40, '\x33') + QByteArray("PK\x01\x02", 4) +
           QByteArray(42, '\0') + subor + QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
}

inline QByteArray DokumentDocx()
{
    // The entry name is all that sets this apart from another Zip(): with "word/document.xml" the
    // expected message speaks of a Word document, with "hra2.txt" of a zip archive.
    return Zip("word/document.xml");
}

// The faults of a content folder, each alone in an otherwise whole folder:
// which file is broken how, which start meets it ("hra1" and "hra2" the
// buttons of the games, "logo" the window opening), and the message the
// program shows: its first line exactly (never the decoder's own words,
// which are English in any language and say little) and its second line
// exactly, in English and with the bytes of the file as they are (Viditelne
// shows them).
inline void TabulkaPokazeni()
{
    // The rows below stream their values in the order of these columns and with exactly these
    // types; QTest stops on a mismatch. A new column therefore means a new value in every row.
    QTest::addColumn<QString>("subor");
    // Carries TPokazenie as an int, so the enum need not be made known to Qt's type system. The
    // test casts it back before calling Pokaz.
    QTest::addColumn<int>("ako");
    // Has two meanings, as in Pokaz: the new content of the file for TPokazenie::Bajty and the new
    // name for Premenuj. In the other rows it is empty and unused.
    QTest::addColumn<QByteArray>("bajty");
    // "hra1", "hra2", "obe" (either game; the table's test starts game 2)
    // or "logo" (the window opening)
    QTest::addColumn<QString>("start");
    QTest::addColumn<QByteArray>("prvyRiadok");
    QTest::addColumn<QByteArray>("druhyRiadok");

    // The casts give the rows plain ints to stream, matching the type of the "ako" column.
    const int chyba = int(TPokazenie::Chyba);
    const int priecinok = int(TPokazenie::Priecinok);
    // Named pipes are files only on Unix; the rows with one are left out elsewhere.
    [[maybe_unused]] const int rura = int(TPokazenie::Rura);
    const int bajty = int(TPokazenie::Bajty);
    // First lines shared by many rows, kept as QByteArray so that they match the column type when
    // streamed.
    const QByteArray vstup = "Invalid input";
    const QByteArray velky = "Image too large";
    const QByteArray dekoder = "Unable to read the picture";
    const QByteArray neotvorim3 = "Unable to open file \"3.png\"";
    // A case of a name that only differs in capital letters needs a file
    // system that tells them apart.
    [[maybe_unused]] const int premenuj = int(TPokazenie::Premenuj);

    // ---- hra.txt ----
    QTest::newRow("hraMissing") << "hra.txt" << chyba << QByteArray() << "hra1" << QByteArray("File not found")
                                << QByteArray("hra.txt: there is no such file in the content folder");
    // An empty file and a missing one must be told apart: this one exists and is read, and fails
    // only on the count of its records.
    QTest::newRow("hraEmpty") << "hra.txt" << bajty << QByteArray() << "hra1" << vstup
                              << QByteArray("hra.txt: the game needs at least 5 devices, one per line, but the "
                                            "file holds 0");
    // For a text file the first line is the system's reason; a folder in place of a picture, as in
    // pictureIsFolder, gives "Unable to open file" instead.
    QTest::newRow("hraIsFolder") << "hra.txt" << priecinok << QByteArray() << "hra1" << QByteArray("Is a directory")
                                 << QByteArray("hra.txt: the file cannot be read");
#ifdef Q_OS_UNIX
    QTest::newRow("hraIsNamedPipe") << "hra.txt" << rura << QByteArray() << "hra1" << vstup
                                    << QByteArray("hra.txt: this is not an ordinary file");
#endif
    QTest::newRow("hraIsProgramFile") << "hra.txt" << bajty << BinarnySmetie() << "hra1" << vstup
                                      << QByteArray("hra.txt, line 1: \"\x7F" "ELF\" is not a number");
    QTest::newRow("hraWindows1250") << "hra.txt" << bajty
                                    << DobreHra.left(DobreHra.indexOf("3 2")) + "3 2 Tla\xE8iare\xF2\n4 1 Myš\n5 2 Reproduktory\n"
                                    << "hra1" << vstup
                                    << QByteArray("hra.txt, line 3: the text is not UTF-8 (save the file in the "
                                                  "UTF-8 encoding)");
    // 8 << 20 is 8388608 letters, and the length expected in the message is one byte more. Whole
    // data follows, so the long name is the only fault.
    QTest::newRow("hraNameOfEightMegabytes")
        << "hra.txt" << bajty << "1 1 Myš\n2 1 " + QByteArray(8 << 20, 'a') + "\n" + DobreHra << "hra1" << vstup
        << QByteArray("hra.txt, line 2: the name is 8388609 bytes long (at most 1000)");
    // The message quotes only the first 255 bytes of the 8388608, so a huge line cannot produce a
    // huge message.
    QTest::newRow("hraLineOfEightMegabytesWithoutBlank")
        << "hra.txt" << bajty << QByteArray(8 << 20, 'x') + "\n" + DobreHra << "hra1" << vstup
        << "hra.txt, line 1: \"" + QByteArray(255, 'x') + "\" is not a number";
    // The mark sticks to the first number, so what fails to read is the mark together with "1".
    // The expected literal is split before that 1, which would otherwise be read as one more digit
    // of \xBF.
    QTest::newRow("hraByteOrderMark") << "hra.txt" << bajty << "\xEF\xBB\xBF" + DobreHra << "hra1" << vstup
                                      << QByteArray("hra.txt, line 1: \"\xEF\xBB\xBF" "1\" is not a number; the file "
                                                    "begins with a byte-order mark: save it as UTF-8 without BOM");
    // Cutting before "5 2" leaves four records, one below the minimum of five.
    QTest::newRow("hraFourRecords") << "hra.txt" << bajty << DobreHra.left(DobreHra.indexOf("5 2")) << "hra1"
                                    << vstup
                                    << QByteArray("hra.txt: the game needs at least 5 devices, one per line, but "
                                                  "the file holds 4");
    QTest::newRow("hraThousandAndOneRecords")
        << "hra.txt" << bajty << Opakuj("1 1 Klávesnica\n2 2 Monitor\n3 2 Tlačiareň\n4 1 Myš\n5 2 Reproduktory\n", 201)
        << "hra1" << vstup << QByteArray("hra.txt, line 1001: one record too many: the file may hold at most 1000 records");
    // 2147483648 is 2 to the power 31, one more than a signed 32-bit number can hold. It must be
    // refused and not wrap round to a negative kind.
    QTest::newRow("hraKindPastInt32") << "hra.txt" << bajty << "1 1 Myš\n2 2147483648 Monitor\n" + DobreHra << "hra1"
                                      << vstup << QByteArray("hra.txt, line 2: \"2147483648\" is not a number");
    // The same boundary from below: -2147483648 is the smallest signed 32-bit number, and this is
    // one less.
    QTest::newRow("hraPictureNumberPastInt32")
        << "hra.txt" << bajty << "-2147483649 1 Myš\n" + DobreHra << "hra1" << vstup
        << QByteArray("hra.txt, line 1: \"-2147483649\" is not a number");
    // The limit of 16777216 bytes is 16 << 20. The padding is blanks after good data, so size is
    // the only fault, and the expected size is worked out from DobreHra so that editing that
    // constant does not break the row.
    QTest::newRow("hraSeventeenMegabytes") << "hra.txt" << bajty << DobreHra + QByteArray(17 << 20, ' ') << "hra1"
                                           << vstup
                                           << "hra.txt: the file is too large (" +
                                                  QByteArray::number(DobreHra.size() + (17 << 20)) +
                                                  " bytes; at most 16777216)";
    QTest::newRow("hraIsWordDocument") << "hra.txt" << bajty << DokumentWord() << "hra1" << vstup
                                       << QByteArray("hra.txt: the file is a Word document, not plain text: save it as "
                                                     "plain text in the UTF-8 encoding (in Word: Save As, Plain Text)");
    // \xC2\xA0 is a no-break space in UTF-8. It does not separate fields as a blank does, so the
    // kind and the name are read as one word, which is not a number.
    QTest::newRow("hraNoBreakSpaceAfterKind")
        << "hra.txt" << bajty << QByteArray("1 1 Myš\n2 2 Monitor\n3 2\xC2\xA0Tlačiareň\n4 1 Klávesnica\n5 2 Reproduktory\n")
        << "hra1" << vstup << QByteArray("hra.txt, line 3: \"2\xC2\xA0Tlačiareň\" is not a number");
#ifndef Q_OS_WIN
    QTest::newRow("hraNamedInCapitals") << "hra.txt" << premenuj << QByteArray("Hra.TXT") << "hra1"
                                        << QByteArray("File not found")
                                        << QByteArray("hra.txt: there is no such file in the content folder, but there "
                                                      "is \"Hra.TXT\": the program tells capital letters from small "
                                                      "ones, rename it to \"hra.txt\"");
#endif
    // Not limited to some systems like the row above: these two names differ in more than capital
    // letters, so every file system keeps them apart.
    QTest::newRow("hraWithExtensionTwice") << "hra.txt" << premenuj << QByteArray("hra.txt.txt") << "hra1"
                                           << QByteArray("File not found")
                                           << QByteArray("hra.txt: there is no such file in the content folder, but "
                                                         "there is \"hra.txt.txt\", whose name ends in the extension "
                                                         "twice (Windows hides the last one): rename it to \"hra.txt\"");
    // A number ends only at a blank, so "3Tlačiareň" is taken whole; the digit in front is not
    // accepted as a 3.
    QTest::newRow("hraNumberGluedToName")
        << "hra.txt" << bajty << QByteArray("1 1 Myš\n2 1 Klávesnica\n3Tlačiareň\n4 2 Monitor\n5 2 Reproduktory\n")
        << "hra1" << vstup << QByteArray("hra.txt, line 3: \"3Tlačiareň\" is not a number");

    // ---- hra1.txt ----
    QTest::newRow("hra1Missing") << "hra1.txt" << chyba << QByteArray() << "hra1" << QByteArray("File not found")
                                 << QByteArray("hra1.txt: there is no such file in the content folder");
    QTest::newRow("hra1IsProgramFile") << "hra1.txt" << bajty << BinarnySmetie() << "hra1" << vstup
                                       << QByteArray("hra1.txt, line 1: \"\x7F" "ELF\" is not a number");
    // All 1001 lines repeat kind 1, yet the expected message is about the number of records and
    // not about the repeated number.
    QTest::newRow("hra1ThousandAndOneKinds") << "hra1.txt" << bajty << Opakuj("1 Vstupné\n", 1001) << "hra1" << vstup
                                             << QByteArray("hra1.txt, line 1001: one record too many: the file may "
                                                           "hold at most 1000 records");

    QTest::newRow("hra1IsDocx") << "hra1.txt" << bajty << DokumentDocx() << "hra1" << vstup
                                << QByteArray("hra1.txt: the file is a Word document, not plain text: save it as plain "
                                              "text in the UTF-8 encoding (in Word: Save As, Plain Text)");
    // The reverse of hra1IsDocx: there the name is right and the content is Word's, here the
    // content is still plain text and only the name points to a word processor.
    QTest::newRow("hra1SavedAsDocx") << "hra1.txt" << premenuj << QByteArray("hra1.docx") << "hra1"
                                     << QByteArray("File not found")
                                     << QByteArray("hra1.txt: there is no such file in the content folder, but there "
                                                   "is \"hra1.docx\", a word processor's document: save it as plain "
                                                   "text in the UTF-8 encoding, named \"hra1.txt\"");

    // ---- the pictures of game 1 ----
    QTest::newRow("pictureMissing") << "3.png" << chyba << QByteArray() << "hra1"
                                    << QByteArray("Unable to open file \"3.png\"")
                                    << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is "
                                                  "not in the content folder: add it, or correct the picture number");
    QTest::newRow("pictureIsFolder") << "3.png" << priecinok << QByteArray() << "hra1"
                                     << QByteArray("Unable to open file \"3.png\"")
                                     << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is "
                                                   "not a file");
#ifdef Q_OS_UNIX
    QTest::newRow("pictureIsNamedPipe") << "3.png" << rura << QByteArray() << "hra1"
                                        << QByteArray("Unable to open file \"3.png\"")
                                        << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line "
                                                      "is not a file");
#endif
    QTest::newRow("pictureIsText") << "3.png" << bajty << DobreHra << "hra1" << dekoder
                                   << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is not "
                                                 "a PNG picture");
    // The first 100 bytes are still taken for the start of a PNG, so the message says "not a
    // readable PNG picture", unlike pictureIsText, which is "not a PNG picture".
    QTest::newRow("pictureTruncated") << "3.png" << bajty << PestryPng().left(100) << "hra1" << dekoder
                                      << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is "
                                                    "not a readable PNG picture");
    // Decoded at four bytes a pixel this would need 40 GB. The message quotes the declared size,
    // so that has to be judged from the header before memory is taken for the pixels.
    QTest::newRow("pictureDeclares100000Square")
        << "3.png" << bajty << HlavickaPng(100000, 100000) << "hra1" << velky
        << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is 100000 x 100000 pixels (at "
                      "most 4096 x 4096)");
    // 0x7FFFFFFF is the largest width and height the PNG format allows. Here the expected answer
    // is the unreadable picture, not the size message of the row above.
    QTest::newRow("pictureDeclaresLargestHeader")
        << "3.png" << bajty << HlavickaPng(0x7FFFFFFF, 0x7FFFFFFF) << "hra1" << dekoder
        << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is not a readable PNG picture");
    QTest::newRow("pictureIsJpeg") << "3.png" << bajty << Jpeg() << "hra1" << dekoder
                                   << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is a JPEG "
                                                 "picture, not PNG: open it in a drawing program and save it as PNG");
    QTest::newRow("pictureIsBmp") << "3.png" << bajty << Bmp() << "hra1" << dekoder
                                  << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is a BMP "
                                                "picture, not PNG: open it in a drawing program and save it as PNG");
    QTest::newRow("pictureSavedAsJpg") << "3.png" << premenuj << QByteArray("3.jpg") << "hra1" << neotvorim3
                                       << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line is not "
                                                     "in the content folder, but \"3.jpg\" is: save it as a PNG "
                                                     "picture named \"3.png\"");
    // Covers the longer spelling of the extension and capitals together; the file found is quoted
    // as it is really written, "3.JPEG".
    QTest::newRow("pictureSavedAsJpegInCapitals") << "3.png" << premenuj << QByteArray("3.JPEG") << "hra1" << neotvorim3
                                                  << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this "
                                                                "line is not in the content folder, but \"3.JPEG\" "
                                                                "is: save it as a PNG picture named \"3.png\"");
#ifndef Q_OS_WIN
    QTest::newRow("pictureNamedInCapitals") << "3.png" << premenuj << QByteArray("3.PNG") << "hra1" << neotvorim3
                                            << QByteArray("hra.txt, line 3: the picture \"3.png\" named on this line "
                                                          "is not in the content folder, but \"3.PNG\" is: the program "
                                                          "tells capital letters from small ones, rename it to "
                                                          "\"3.png\"");
#endif
    // No line of hra.txt names ok.png, so its messages begin with the picture's own name and carry
    // no line number. The same holds for zle.png, pc.png and logo.png.
    QTest::newRow("okIsGif") << "ok.png" << bajty << Gif() << "hra1" << dekoder
                             << QByteArray("ok.png: the picture is a GIF picture, not PNG: open it in a drawing program "
                                           "and save it as PNG");
    QTest::newRow("okMissing") << "ok.png" << chyba << QByteArray() << "hra1"
                               << QByteArray("Unable to open file \"ok.png\"")
                               << QByteArray("ok.png: the picture is not in the content folder");
    QTest::newRow("zleIsProgramFile") << "zle.png" << bajty << BinarnySmetie() << "hra1" << dekoder
                                      << QByteArray("zle.png: the picture is not a PNG picture");

    // ---- game 2 ----
    QTest::newRow("pcMissing") << "pc.png" << chyba << QByteArray() << "hra2"
                               << QByteArray("Unable to open file \"pc.png\"")
                               << QByteArray("pc.png: the picture is not in the content folder");
    QTest::newRow("pcIsWebP") << "pc.png" << bajty << WebP() << "hra2" << dekoder
                              << QByteArray("pc.png: the picture is a WebP picture, not PNG: open it in a drawing "
                                            "program and save it as PNG");
    QTest::newRow("pcWithExtensionTwice") << "pc.png" << premenuj << QByteArray("pc.png.png") << "hra2"
                                          << QByteArray("Unable to open file \"pc.png\"")
                                          << QByteArray("pc.png: the picture is not in the content folder, but "
                                                        "\"pc.png.png\" is, whose name ends in the extension twice "
                                                        "(Windows hides the last one): rename it to \"pc.png\"");
    // The name inside the archive is an ordinary text file, which keeps it from being taken for a
    // Word document.
    QTest::newRow("hra2IsZip") << "hra2.txt" << bajty << Zip("hra2.txt") << "hra2" << vstup
                               << QByteArray("hra2.txt: the file is a zip archive, not plain text: unpack it and put "
                                             "the files from it in the content folder");
#ifndef Q_OS_WIN
    QTest::newRow("hra3NamedInCapitals") << "hra3.txt" << premenuj << QByteArray("HRA3.txt") << "hra2"
                                         << QByteArray("File not found")
                                         << QByteArray("hra3.txt: there is no such file in the content folder, but "
                                                       "there is \"HRA3.txt\": the program tells capital letters from "
                                                       "small ones, rename it to \"hra3.txt\"");
#endif
    // At four bytes a pixel this is only 100 MB and could well be decoded, so the row tests the
    // limit of 4096 itself and not a shortage of memory.
    QTest::newRow("pcDeclares5000Square") << "pc.png" << bajty << HlavickaPng(5000, 5000) << "hra2" << velky
                                          << QByteArray("pc.png: the picture is 5000 x 5000 pixels (at most 4096 x "
                                                        "4096)");
    QTest::newRow("hra2FiveRecords") << "hra2.txt" << bajty << QByteArray("1 USB\n2 HDMI\n3 VGA\n4 Sieť\n5 Zvuk\n")
                                     << "hra2" << vstup
                                     << QByteArray("hra2.txt: the file must hold exactly 6 connectors, one per "
                                                   "line, but it holds 5");
    QTest::newRow("hra2SevenRecords") << "hra2.txt" << bajty << DobreHra2 + "7 PS/2\n" << "hra2" << vstup
                                      << QByteArray("hra2.txt, line 7: one record too many: the file must hold "
                                                    "exactly 6 records, one per line");
    QTest::newRow("hra2Empty") << "hra2.txt" << bajty << QByteArray() << "hra2" << vstup
                               << QByteArray("hra2.txt: the file must hold exactly 6 connectors, one per line, but "
                                             "it holds 0");
    QTest::newRow("hra2IsFolder") << "hra2.txt" << priecinok << QByteArray() << "hra2"
                                  << QByteArray("Is a directory") << QByteArray("hra2.txt: the file cannot be read");
    // Read as hexadecimal, $100000000 is 4294967296 and past 32 bits; read as decimal, the same
    // digits would fit. The whole word is refused and quoted with its "$".
    QTest::newRow("hra2ConnectorPastInt32") << "hra2.txt" << bajty
                                            << QByteArray("1 USB\n2 HDMI\n3 VGA\n$100000000 Sieť\n5 Zvuk\n6 Mikrofón\n")
                                            << "hra2" << vstup
                                            << QByteArray("hra2.txt, line 4: \"$100000000\" is not a number");
    // There are six names but Myš stands under two connectors, so only five are different: the
    // count is of distinct names, not of lines.
    QTest::newRow("hra3FiveNames") << "hra3.txt" << bajty << QByteArray("1\nMyš\nKlávesnica\n;\n2\nMonitor\nMyš\n;\n3\nA\nB\n")
                                   << "hra2" << vstup
                                   << QByteArray("hra3.txt: the game needs at least 6 different device names, but "
                                                 "the file holds 5");
    QTest::newRow("hra3NameWhereNumberBelongs") << "hra3.txt" << bajty << QByteArray("1\nMyš\n;\nMonitor\n") + DobreHra3
                                                << "hra2" << vstup
                                                << QByteArray("hra3.txt, line 4: \"Monitor\" is not a number");
    QTest::newRow("hra3Latin1Name") << "hra3.txt" << bajty << DobreHra3 + "Sk\xE9ner\n" << "hra2" << vstup
                                    << QByteArray("hra3.txt, line 14: the text is not UTF-8 (save the file in the "
                                                  "UTF-8 encoding)");
    QTest::newRow("hra3HundredThousandEmptyLines")
        << "hra3.txt" << bajty << DobreHra3 + QByteArray(200000, '\n') << "hra2" << vstup
        << QByteArray("hra3.txt, line 100008: one record too many: the file may hold at most 100000 records");
#ifdef Q_OS_UNIX
    QTest::newRow("hra3IsNamedPipe") << "hra3.txt" << rura << QByteArray() << "hra2" << vstup
                                     << QByteArray("hra3.txt: this is not an ordinary file");
#endif
    QTest::newRow("hra3IsProgramFile") << "hra3.txt" << bajty << BinarnySmetie() << "hra2" << vstup
                                       << QByteArray("hra3.txt, line 1: \"\x7F" "ELF\" is not a number");

    // ---- popisy.txt: a line stops the game of its part, the whole file both ----
    QTest::newRow("popisyNumberGlued") << "popisy.txt" << bajty << QByteArray("1 doska\n3plochá obrazovka\n;\n1 otvor\n")
                                       << "hra1" << vstup
                                       << QByteArray("popisy.txt, line 2: \"3plochá\" is not a number");
    // The bad byte is after the ";", among the connectors, so this row starts game 2.
    QTest::newRow("popisyConnectorWindows1250") << "popisy.txt" << bajty << QByteArray("1 doska\n;\n5 zelen\xE9\n")
                                                << "hra2" << vstup
                                                << QByteArray("popisy.txt, line 3: the text is not UTF-8 (save the file "
                                                              "in the UTF-8 encoding)");
    // The separator has to be the line ";" exactly. With a blank in front the line is read as a
    // description, and ";" stands where its number should be.
    QTest::newRow("popisyBlankBeforeSeparator") << "popisy.txt" << bajty << QByteArray("1 doska\n ;\n5 zelený\n")
                                                << "hra1" << vstup
                                                << QByteArray("popisy.txt, line 2: \";\" is not a number");
    // The whole file is unreadable, so neither part can be used and either game would show this
    // message.
    QTest::newRow("popisyIsFolder") << "popisy.txt" << priecinok << QByteArray() << "obe"
                                    << QByteArray("Is a directory") << QByteArray("popisy.txt: the file cannot be read");
    QTest::newRow("popisyIsWordDocument") << "popisy.txt" << bajty << DokumentWord() << "obe" << vstup
                                          << QByteArray("popisy.txt: the file is a Word document, not plain text: save "
                                                        "it as plain text in the UTF-8 encoding (in Word: Save As, "
                                                        "Plain Text)");

    // ---- the logo, when the window opens ----
    QTest::newRow("logoMissing") << "logo.png" << chyba << QByteArray() << "logo"
                                 << QByteArray("Unable to open file \"logo.png\"")
                                 << QByteArray("logo.png: the picture is not in the content folder");
    QTest::newRow("logoIsFolder") << "logo.png" << priecinok << QByteArray() << "logo"
                                  << QByteArray("Unable to open file \"logo.png\"")
                                  << QByteArray("logo.png: the picture is not a file");
#ifdef Q_OS_UNIX
    QTest::newRow("logoIsNamedPipe") << "logo.png" << rura << QByteArray() << "logo"
                                     << QByteArray("Unable to open file \"logo.png\"")
                                     << QByteArray("logo.png: the picture is not a file");
#endif
    QTest::newRow("logoSavedAsGif") << "logo.png" << premenuj << QByteArray("logo.gif") << "logo"
                                    << QByteArray("Unable to open file \"logo.png\"")
                                    << QByteArray("logo.png: the picture is not in the content folder, but \"logo.gif\" "
                                                  "is: save it as a PNG picture named \"logo.png\"");
    // With no bytes at all there is no PNG signature, so the answer is "not a PNG picture" and not
    // the "not a readable" one of the truncated logo below.
    QTest::newRow("logoEmpty") << "logo.png" << bajty << QByteArray() << "logo" << dekoder
                               << QByteArray("logo.png: the picture is not a PNG picture");
    QTest::newRow("logoTruncated") << "logo.png" << bajty << PestryPng().left(200) << "logo" << dekoder
                                   << QByteArray("logo.png: the picture is not a readable PNG picture");
    QTest::newRow("logoDeclares100000Square") << "logo.png" << bajty << HlavickaPng(100000, 100000) << "logo" << velky
                                              << QByteArray("logo.png: the picture is 100000 x 100000 pixels (at "
                                                            "most 4096 x 4096)");
}

}  // namespace pokazeny
