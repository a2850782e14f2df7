// SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// edusoft-pictures: draws all pictures of the example content.
//
//   edusoft-pictures DATA_DIR [PREVIEW_DIR]
//
// Writes logo.png, pc.png, ok.png, zle.png and <number>.png for every device
// picture into DATA_DIR. With PREVIEW_DIR it also writes preview images that
// show the pictures the way the program lays them out.
#include "paint.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: edusoft-pictures DATA_DIR [PREVIEW_DIR]\n");
        return 2;
    }
    pics::loadFonts();

    const QDir data(args.at(1));
    if (!data.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", qPrintable(args.at(1)));
        return 1;
    }

    bool ok = true;
    for (const pics::Device &device : pics::devices()) {
        QImage image = pics::blankImage(128, 128, Qt::white);
        QPainter p(&image);
        pics::smooth(p);
        device.draw(p);
        p.end();
        ok &= pics::savePng(image, data.filePath(QString::number(device.number) + ".png"));
    }
    ok &= pics::savePng(pics::drawComputer(), data.filePath("pc.png"));
    ok &= pics::savePng(pics::drawLogo(), data.filePath("logo.png"));
    ok &= pics::savePng(pics::drawTick(), data.filePath("ok.png"));
    ok &= pics::savePng(pics::drawCross(), data.filePath("zle.png"));

    if (ok && args.size() == 3)
        pics::writePreviews(data.path(), args.at(2));
    return ok ? 0 : 1;
}
