// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The grey, white, grey frame of the rules label: its colours and where each
// band ends at the corners.

#include "ui/GradientFrame.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QColor kMarker(10, 200, 30);

// The frame painted into `area` of an image of `size` filled with the marker.
QImage paintedFrame(QSize size, const QRect& area) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kMarker);
    QPainter painter(&image);
    ui::paintGradientFrame(painter, area, 8);
    return image;
}

QString at(int x, int y) {
    return QStringLiteral("%1,%2").arg(x).arg(y);
}

// Rows of a rendered-pixel table: (x, y) and the grey level expected there.
void addPixel(int x, int y, int level) {
    QTest::addRow("%d,%d", x, y) << x << y << level;
}

void addPixelColumns() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("level");
}

} // namespace

class GradientFrameTest : public QObject {
    Q_OBJECT

  private slots:
    void levels_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("level");

        const int eight[] = {128, 159, 191, 223, 255, 224, 192, 160};
        for (int p = 0; p < 8; ++p) {
            QTest::addRow("T=8, p=%d", p) << p << 8 << eight[p];
        }
        QTest::newRow("T=8, past the band") << 8 << 8 << 128;
        QTest::newRow("T=0") << 0 << 0 << 128;
        QTest::newRow("T=1") << 0 << 1 << 128;
        QTest::newRow("T=2, p=0") << 0 << 2 << 128;
        QTest::newRow("T=2, p=1") << 1 << 2 << 255;
        QTest::newRow("T=3, p=1") << 1 << 3 << 255;
        QTest::newRow("T=3, p=2") << 2 << 3 << 128;
        const int five[] = {128, 191, 255, 192, 128};
        for (int p = 0; p < 5; ++p) {
            QTest::addRow("T=5, p=%d", p) << p << 5 << five[p];
        }
    }
    // The grey level across a band of any thickness.
    void levels() {
        QFETCH(int, position);
        QFETCH(int, thickness);
        QFETCH(int, level);
        QCOMPARE(ui::frameLevel(position, thickness), level);
    }

    void channels_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("thickness");
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("channel");

        QTest::newRow("rising to c1") << 1 << 8 << 0 << 100 << 200 << 25;
        QTest::newRow("rising from c1 to c2") << 5 << 8 << 0 << 100 << 200 << 125;
        QTest::newRow("near c2") << 7 << 8 << 0 << 100 << 200 << 175;
        QTest::newRow("past the band is c2") << 8 << 8 << 0 << 100 << 200 << 200;
        QTest::newRow("falling, toward zero") << 1 << 8 << 255 << 0 << 255 << 192;
        QTest::newRow("falling to c1") << 3 << 8 << 200 << 0 << 100 << 50;
        QTest::newRow("thirds truncated") << 1 << 6 << 0 << 100 << 0 << 33;
        QTest::newRow("two thirds truncated") << 2 << 6 << 0 << 100 << 0 << 66;
        QTest::newRow("thin band is c0") << 0 << 1 << 200 << 0 << 100 << 200;
    }
    // One channel running through three different colours.
    void channels() {
        QFETCH(int, position);
        QFETCH(int, thickness);
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(int, channel);
        QCOMPARE(ui::frameChannel(position, thickness, c0, c1, c2), channel);
    }

    void labelFrame_data() {
        addPixelColumns();
        const int levels[] = {128, 159, 191, 223, 255, 224, 192, 160};
        for (int k = 0; k < 8; ++k) {
            addPixel(k, k, levels[k]);                 // top-left: left band
            addPixel(343 - k, k, levels[7 - k]);       // top-right: right band
            addPixel(k, 183 - k, levels[k]);           // bottom-left: left band
            addPixel(343 - k, 183 - k, levels[7 - k]); // bottom-right: right band
        }
        // Beside the diagonals, the band on that side of it.
        addPixel(3, 1, 159);     // top row 1
        addPixel(1, 3, 159);     // left column 1
        addPixel(5, 2, 191);     // top row 2, not left column 5
        addPixel(2, 5, 191);     // left column 2, not top row 5
        addPixel(340, 2, 191);   // top row 2, not right column 4
        addPixel(342, 5, 192);   // right column 6, not top row 5
        addPixel(4, 182, 192);   // bottom row 6, not left column 4
        addPixel(2, 180, 191);   // left column 2, not bottom row 4
        addPixel(340, 181, 224); // bottom row 5, not right column 4
        addPixel(342, 179, 192); // right column 6, not bottom row 3
        // Mid-edge, outer and inner rows and columns.
        addPixel(100, 0, 128);
        addPixel(100, 7, 160);
        addPixel(100, 176, 128);
        addPixel(100, 183, 160);
        addPixel(0, 100, 128);
        addPixel(7, 100, 160);
        addPixel(336, 100, 128);
        addPixel(343, 100, 160);
    }
    // The rules label's frame, pixel by pixel at the corners and the edges.
    void labelFrame() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, level);
        const QImage image = paintedFrame(QSize(344, 184), QRect(0, 0, 344, 184));
        QCOMPARE(image.pixelColor(x, y), QColor(level, level, level));
    }

    void narrowFrame_data() {
        // A 10 x 40 area: the side bands are 5 wide, the top and bottom 8.
        addPixelColumns();
        addPixel(2, 20, 255); // left column 2 of 5 is the white middle
        addPixel(0, 39, 128); // left column 0 runs to the bottom row
        addPixel(3, 3, 223);  // left column 3 starts at row 3 * 8 / 5 = 4
        addPixel(3, 4, 192);
        addPixel(4, 5, 224); // left column 4 starts at row 6
        addPixel(4, 6, 128);
        addPixel(5, 5, 224); // right column 0, innermost, starts at row 6
        addPixel(5, 6, 128);
        addPixel(5, 33, 128); // ... and ends at row 33
        addPixel(5, 34, 191);
        addPixel(7, 20, 255); // right column 2 is white
        addPixel(8, 0, 128);  // right column 3 starts at row 1
        addPixel(8, 1, 192);
        addPixel(8, 38, 192);
        addPixel(8, 39, 160); // the bottom band's outer row
        addPixel(9, 20, 128);
    }
    // Side bands of a narrow area, painted at the area's own offset.
    void narrowFrame() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, level);
        const QImage image = paintedFrame(QSize(16, 44), QRect(3, 2, 10, 40));
        QCOMPARE(image.pixelColor(3 + x, 2 + y), QColor(level, level, level));
    }

    void paintsOnlyTheFrame_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("sides");
        QTest::addColumn<int>("rows");

        QTest::newRow("rules label") << QSize(344, 184) << 8 << 8;
        QTest::newRow("narrow") << QSize(10, 40) << 5 << 8;
        QTest::newRow("low") << QSize(40, 9) << 8 << 4;
        QTest::newRow("odd and small") << QSize(15, 7) << 7 << 3;
        QTest::newRow("one column") << QSize(1, 20) << 0 << 8;
        QTest::newRow("one row") << QSize(20, 1) << 8 << 0;
        QTest::newRow("one pixel") << QSize(1, 1) << 0 << 0;
        QTest::newRow("empty") << QSize(0, 0) << 0 << 0;
    }
    // Every pixel between the area's edge and the inner rectangle is painted
    // grey, and nothing inside that rectangle or outside the area.
    void paintsOnlyTheFrame() {
        QFETCH(QSize, size);
        QFETCH(int, sides);
        QFETCH(int, rows);
        const QRect area(QPoint(2, 3), size);
        const QRect inner = area.adjusted(sides, rows, -sides, -rows);
        const QImage image = paintedFrame(size + QSize(4, 6), area);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                if (area.contains(x, y) && !inner.contains(x, y)) {
                    QVERIFY2(colour.red() == colour.green() && colour.green() == colour.blue() &&
                                 colour.red() >= 128,
                             qPrintable(at(x, y)));
                } else {
                    QVERIFY2(colour == kMarker, qPrintable(at(x, y)));
                }
            }
        }
    }
};

QTEST_MAIN(GradientFrameTest)
#include "GradientFrameTest.moc"
