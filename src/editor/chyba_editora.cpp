// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chyba_editora.h"

#include "chyba.h"

#include <QCoreApplication>

#include <string>
#include <vector>

namespace {

// Puts the editor's faults into words for the teacher and tells which of them another folder may
// solve. Sablona picks the translated sentence for a kind, and TChybaEditora::Text fills its
// numbered places from Hodnoty and adds the system's reason. The order of Hodnoty is therefore a
// contract between whoever creates the fault and the sentence here. PomozeInyPriecinok looks at
// the kind alone.
QString Sablona(EChybaEditora druh)
{
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // kind added without a sentence.
    switch (druh) {
    case EChybaEditora::PriecinokNeexistuje:
        // The context is written out because this is a free function without a tr() of its own. It
        // must stay a literal, the same in each call, for the translation tools to find the texts.
        return QCoreApplication::translate("TChybaEditora", "The folder \"%1\" does not exist.");
    case EChybaEditora::NieJePriecinok:
        return QCoreApplication::translate("TChybaEditora", "\"%1\" is a file, not a folder of content.");
    case EChybaEditora::PriecinokNedostupny:
        return QCoreApplication::translate("TChybaEditora", "The folder \"%1\" cannot be opened: you have no right to enter it.");
    case EChybaEditora::OtvorenyInde:
        return QCoreApplication::translate("TChybaEditora",
                                           "The folder \"%1\" is already open in another editor (%2). "
                                           "Close it there first, so that one editor does not overwrite the other's work.");
    case EChybaEditora::InstalovanyObsah:
        return QCoreApplication::translate("TChybaEditora",
                                           "\"%1\" is the example content installed with the program, which stays as it "
                                           "is. Save your content into a folder of your own.");
    case EChybaEditora::PriecinokLenNaCitanie:
        // Two values, in this order: the folder, then the file that could not be saved.
        return QCoreApplication::translate("TChybaEditora",
                                           "The folder \"%1\" cannot be written (\"%2\" could not be saved): it is "
                                           "read-only or you have no right to change it. Save the content into another folder.");
    case EChybaEditora::DiskPlny:
        return QCoreApplication::translate("TChybaEditora",
                                           "The disk of the folder \"%1\" is full (\"%2\" could not be saved). "
                                           "Free some space, or save the content into another folder.");
    case EChybaEditora::PriecinokZmizol:
        return QCoreApplication::translate("TChybaEditora",
                                           "The folder \"%1\" is no longer there: was the USB stick removed? Put it "
                                           "back and save again, or save the content into another folder.");
    case EChybaEditora::ZapisZlyhal:
        // The places go by number, not by where they stand. With the values "Obsah" and "hra.txt"
        // the sentence starts with "hra.txt" and ends with "Obsah", so the order of values is the
        // same as for the other faults of saving.
        return QCoreApplication::translate("TChybaEditora",
                                           "\"%2\" could not be saved in the folder \"%1\". Save the content into another folder.");
    case EChybaEditora::SuborNecitatelny:
        // Here %1 is the file, not the folder as in the other faults of saving.
        return QCoreApplication::translate("TChybaEditora",
                                           "\"%1\" is in the folder but could not be read, so the editor leaves it as it is.");
    case EChybaEditora::CielNieJePrazdny:
        return QCoreApplication::translate("TChybaEditora",
                                           "The folder \"%1\" already holds content. Choose an empty or a new folder.");
    case EChybaEditora::ZalohaNeobnovena:
        // The second value is the backup folder. The teacher needs it to get the earlier files
        // back, so it must not be left out.
        return QCoreApplication::translate("TChybaEditora",
                                           "A save of the folder \"%1\" stopped part way and its files could not all be "
                                           "put back. The files as they were before are kept in \"%2\".");
    case EChybaEditora::ObrazokNeznamyFormat:
        return QCoreApplication::translate("TChybaEditora",
                                           "\"%1\" is not a picture the editor can read. Use a PNG, JPEG, GIF or BMP picture.");
    case EChybaEditora::ObrazokNecitatelny:
        return QCoreApplication::translate("TChybaEditora", "The picture \"%1\" is damaged and cannot be read.");
    case EChybaEditora::ObrazokPrilisVelky:
        // Takes four values: the file, the width, the height and the limit in megapixels. They
        // come as ready text, so any rounding is done before the fault is made.
        return QCoreApplication::translate("TChybaEditora",
                                           "The picture \"%1\" is too large (%2 x %3 pixels; at most %4 megapixels). "
                                           "Make it smaller in a picture program first.");
    case EChybaEditora::ObrazokPrazdny:
        return QCoreApplication::translate("TChybaEditora", "\"%1\" holds no picture.");
    case EChybaEditora::ObnovaNecitatelna:
        return QCoreApplication::translate("TChybaEditora",
                                           "The unsaved work kept in \"%1\" is damaged and cannot be restored.");
    }
    // Reached only by a value that is none of the enumerators; Text() then has no sentence and
    // gives at most the reason.
    return {};
}

}  // namespace

QString TChybaEditora::Text() const
{
    // In one pass, so that a folder named "%2" stays as it is.
    std::vector<std::string> hodnoty;
    // VyplnSablonu works on std::string, so the values and the sentence go through UTF-8 and back,
    // which keeps accented letters whole.
    for (const QString& hodnota : Hodnoty)
        hodnoty.push_back(hodnota.toStdString());
    QString text = QString::fromStdString(VyplnSablonu(Sablona(Druh).toStdString(), hodnoty));
    // An empty reason adds no line end, so the text does not finish with a blank line.
    if (!Dovod.isEmpty())
        text += u'\n' + Dovod;
    return text;
}

// Gives the window its ground for offering to save elsewhere. The answer comes from the kind, so
// it is the same whatever the values and the reason hold.
bool TChybaEditora::PomozeInyPriecinok() const
{
    switch (Druh) {
    case EChybaEditora::InstalovanyObsah:
    case EChybaEditora::PriecinokLenNaCitanie:
    case EChybaEditora::DiskPlny:
    case EChybaEditora::PriecinokZmizol:
    case EChybaEditora::ZapisZlyhal:
    // The unreadable file belongs to this folder and is not to be overwritten; a save into another
    // folder does not have to touch it.
    case EChybaEditora::SuborNecitatelny:
        return true;
    // A kind added later lands here and gets no such offer until it is listed above. The faults of
    // pictures and of recovery belong here too, as another folder to save into would not mend
    // them.
    default:
        return false;
    }
}
