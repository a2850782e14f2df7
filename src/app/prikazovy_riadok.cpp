// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prikazovy_riadok.h"

#include "chyba_prikazoveho_riadku.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>

namespace {

// Qt's own Slovak translation has none of the texts of the command line's
// help; the program's translation carries them, in Qt's context, where Qt
// looks them up.
[[maybe_unused]] const char* const TextyQt[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

class TPrikazovyRiadok {
    Q_DECLARE_TR_FUNCTIONS(TPrikazovyRiadok)

public:
    TPrikazovyRiadok()
    {
        // Options are written as Qt's own are, "-reverse" a word and not
        // -r -e -v ...: the first reading sees the window system's options.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.setApplicationDescription(
            tr("Edukačný softvér: two games that teach pupils the parts of a computer.\n"
               "It plays the content (text files and PNG pictures) of FOLDER; without it, of the working\n"
               "folder when that holds content, otherwise the example content installed with the program.\n"
               "A FILE of content shared as one file (.edusoft, or .zip) is checked and played without\n"
               "being unpacked for good."));
        parser_.addHelpOption();
        parser_.addVersionOption();
        parser_.addPositionalArgument(tr("FOLDER"), tr("The content folder, or a FILE of shared content."),
                                      tr("[FOLDER | FILE]"));
    }

    QCommandLineParser& Parser() { return parser_; }

    static QString DvaPriecinky() { return tr("only one folder can be played at a time"); }

private:
    QCommandLineParser parser_;
};

}  // namespace

void OdpovedzNaTerminali()
{
    TPrikazovyRiadok riadok;
    QCommandLineParser& parser = riadok.Parser();
    // Errors wait for the full reading with the window system's options known.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(EXIT_SUCCESS);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

QString PriecinokZPrikazovehoRiadku()
{
    TPrikazovyRiadok riadok;
    QCommandLineParser& parser = riadok.Parser();
    parser.process(*QCoreApplication::instance());
    const QStringList priecinky = parser.positionalArguments();
    if (priecinky.size() > 1)
        ChybaPrikazovehoRiadku(TPrikazovyRiadok::DvaPriecinky());
    return priecinky.isEmpty() ? QString() : priecinky.front();
}
