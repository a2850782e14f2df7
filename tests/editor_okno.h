// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The content editor's window on a content folder of its own, and what a
// test needs to answer the window's dialogs as a teacher would.

#include "obsah.h"
#include "okno_editora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Runs `co` on the next modal dialog to show (a message box, the crop, the
// choice of devices), from the event loop the dialog runs.
inline void PriModalnom(std::function<void(QWidget*)> co, int pokusov = 500)
{
    QTimer::singleShot(10, qApp, [co = std::move(co), pokusov]() mutable {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->isVisible()) {
            co(dialog);
            return;
        }
        if (pokusov > 0)
            PriModalnom(std::move(co), pokusov - 1);
        else
            qWarning("no modal dialog showed");
    });
}

// The texts of the buttons of a dialog, and a click on the one named `text`.
inline QStringList TextyTlacidiel(const QWidget* dialog)
{
    QStringList texty;
    for (const QAbstractButton* tlacidlo : dialog->findChildren<QAbstractButton*>())
        if (tlacidlo->isVisible() && !tlacidlo->text().isEmpty())
            texty << QString(tlacidlo->text()).remove(u'&');
    return texty;
}

inline bool Stlac(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* tlacidlo : dialog->findChildren<QAbstractButton*>())
        if (tlacidlo->isVisible() && QString(tlacidlo->text()).remove(u'&') == text) {
            tlacidlo->click();
            return true;
        }
    qWarning("the dialog has no button %s; it has %s", qPrintable(text),
             qPrintable(TextyTlacidiel(dialog).join(QStringLiteral(", "))));
    return false;
}

inline QByteArray Bajty(const QString& subor)
{
    QFile f(subor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The editor's window on a content folder of its own, open and shown.
struct TEditorNaObsahu {
    explicit TEditorNaObsahu(const TObsahPriecinka& obsah = {})
    {
        ZapisObsah(priecinok, obsah);
        okno = std::make_unique<TOknoEditora>();
        okno->show();
        // Keys and the focus go to an active window.
        okno->activateWindow();
        if (!QTest::qWaitForWindowActive(okno.get()))
            qFatal("the editor's window did not become active");
        if (!okno->Otvor(Priecinok()))
            qFatal("the editor did not open its folder");
        okno->Skontroluj();
    }
    ~TEditorNaObsahu()
    {
        // Nothing asked at the end of a test: what was not saved goes.
        if (okno) {
            okno->Model().Zatvor();
            okno->close();
        }
    }
    TEditorNaObsahu(const TEditorNaObsahu&) = delete;
    TEditorNaObsahu& operator=(const TEditorNaObsahu&) = delete;

    QString Priecinok() const { return QString::fromStdString(priecinok.Priecinok().string()); }
    TModelEditora& Model() const { return okno->Model(); }

    TDocasnyObsah priecinok;
    std::unique_ptr<TOknoEditora> okno;
};
