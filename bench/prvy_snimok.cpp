// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the benchmarks' copies of a program: with
// EDUSOFT_KONIEC_PO_PRVOM_SNIMKU set, the program ends as soon as its first
// window has been painted and handed to the window system, so that a
// profiler's count or a stopwatch around it covers the start and nothing
// more.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <unistd.h>

namespace {

class TPoPrvomSnimku : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        // The window is painted and flushed to the screen in one go: what
        // is queued during its paint runs after the flush.
        if (udalost->type() == QEvent::Paint && objekt->isWidgetType() && static_cast<QWidget*>(objekt)->isWindow() &&
            !koniec_) {
            koniec_ = true;
            // At once, without the destructors: their work is no part of the start.
            QMetaObject::invokeMethod(this, [] { _exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool koniec_ = false;
};

// Called by every QCoreApplication made; only the one that shows windows counts.
void Zapni()
{
    QCoreApplication* aplikacia = QCoreApplication::instance();
    if (qEnvironmentVariableIsSet("EDUSOFT_KONIEC_PO_PRVOM_SNIMKU") && aplikacia->inherits("QApplication"))
        aplikacia->installEventFilter(new TPoPrvomSnimku(aplikacia));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Zapni)
