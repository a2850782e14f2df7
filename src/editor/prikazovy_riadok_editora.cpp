// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "prikazovy_riadok_editora.h"

#include "chyba_prikazoveho_riadku.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>

namespace {

// Reads the editor's command line in two passes that build the same parser, so both know the same
// options and help text. The terminal pass answers help and version and lets wrong options
// through. The later pass parses again, ends the program on a wrong option or a second folder, and
// otherwise hands back the path as typed. Both need the application object to exist.
class TPrikazovyRiadokEditora {
    Q_DECLARE_TR_FUNCTIONS(TPrikazovyRiadokEditora)

public:
    TPrikazovyRiadokEditora()
    {
        // Makes -help mean --help; by default Qt would read it as the short options -h -e -l -p.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.setApplicationDescription(
            tr("The content editor of Edukačný softvér: the devices, kinds and pictures of its games.\n"
               "It opens FOLDER; without it, the folder last opened, else the example content installed\n"
               "with the program (which it never changes: it saves your own copy). A FILE of content\n"
               "shared as one file (.edusoft, .zip) is checked, shown and imported into a new folder."));
        parser_.addHelpOption();
        parser_.addVersionOption();
        parser_.addPositionalArgument(tr("FOLDER|FILE"), tr("The content folder, or a shared content file to import."),
                                      tr("[FOLDER|FILE]"));
    }

    QCommandLineParser& Parser() { return parser_; }

    static QString DvaPriecinky() { return tr("only one folder or file can be opened at a time"); }

private:
    QCommandLineParser parser_;
};

}  // namespace

void OdpovedzEditoraNaTerminali()
{
    TPrikazovyRiadokEditora riadok;
    QCommandLineParser& parser = riadok.Parser();
    // Unlike process(), parse() neither prints errors nor exits, so a wrong option is left for
    // PriecinokEditoraZPrikazovehoRiadku to report.
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(EXIT_SUCCESS);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

QString PriecinokEditoraZPrikazovehoRiadku()
{
    TPrikazovyRiadokEditora riadok;
    QCommandLineParser& parser = riadok.Parser();
    parser.process(*QCoreApplication::instance());
    const QStringList priecinky = parser.positionalArguments();
    if (priecinky.size() > 1)
        ChybaPrikazovehoRiadku(TPrikazovyRiadokEditora::DvaPriecinky());
    return priecinky.isEmpty() ? QString() : priecinky.front();
}
