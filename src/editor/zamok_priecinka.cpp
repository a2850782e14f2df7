// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zamok_priecinka.h"

#include "ulozenie.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace {

QString SuborZamku(const QString& priecinok)
{
    return QDir(PriecinokEditora()).filePath(QStringLiteral("zamky/") + KlucPriecinka(priecinok) +
                                             QStringLiteral(".lock"));
}

}  // namespace

TZamokPriecinka::TZamokPriecinka(const QString& priecinok)
{
    const QString subor = SuborZamku(priecinok);
    QDir().mkpath(QDir(PriecinokEditora()).filePath(QStringLiteral("zamky")));
    zamok_ = std::make_unique<QLockFile>(subor);
    // Held as long as the folder is open: never stale while its editor lives.
    zamok_->setStaleLockTime(0);
}

TZamokPriecinka::~TZamokPriecinka() = default;

bool TZamokPriecinka::Ziskaj()
{
    // A lock whose editor no longer runs (killed, the computer switched
    // off) is taken over by QLockFile: it checks the process by its id.
    return zamok_->isLocked() || zamok_->tryLock(0);
}

QString TZamokPriecinka::KtoDrzi() const
{
    qint64 pid = 0;
    QString pocitac;
    QString program;
    if (!zamok_->getLockInfo(&pid, &pocitac, &program))
        return QString();
    return QCoreApplication::translate("TZamokPriecinka", "%1, process %2 on %3")
        .arg(program.isEmpty() ? QStringLiteral("edusoft-editor") : program, QString::number(pid), pocitac);
}
