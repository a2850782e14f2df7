// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jazyk.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The translators this file installed are children of the application with
// this name, so that another language can take their place.
const char* const MenoPrekladu = "edusoft-preklad";

void Nainstaluj(const QString& subor)
{
    auto preklad = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!preklad->load(subor))
        return;
    preklad->setObjectName(QLatin1String(MenoPrekladu));
    QCoreApplication::installTranslator(preklad.release());
}

}  // namespace

TJazyk JazykPreJazyky(const QStringList& jazyky)
{
    for (const QString& jazyk : jazyky) {
        const QString kod = jazyk.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (kod == u"en" || kod == u"c" || kod == u"posix")
            return TJazyk::Anglictina;
        if (kod == u"sk" || kod == u"cs")
            return TJazyk::Slovencina;
    }
    return TJazyk::Slovencina;
}

TJazyk JazykSystemu()
{
    return JazykPreJazyky(QLocale::system().uiLanguages());
}

void PouziJazyk(TJazyk jazyk)
{
    QCoreApplication* aplikacia = QCoreApplication::instance();
    for (QTranslator* stary : aplikacia->findChildren<QTranslator*>(QLatin1String(MenoPrekladu),
                                                                     Qt::FindDirectChildrenOnly))
        delete stary;  // which also uninstalls it

    // The source texts are English; the English translation only chooses
    // between "1 error" and "2 errors".
    if (jazyk == TJazyk::Anglictina) {
        Nainstaluj(QStringLiteral(":/preklady/edusoft_en.qm"));
        return;
    }
    Nainstaluj(QStringLiteral(":/preklady/edusoft_sk.qm"));
    Nainstaluj(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_sk.qm"));
}
