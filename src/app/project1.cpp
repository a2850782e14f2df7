// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication aplikacia(argc, argv);
    TForm1 Form1;
    Form1.show();
    return aplikacia.exec();
}
