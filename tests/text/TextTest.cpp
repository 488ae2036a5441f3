// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing numbers, and the GB2312 view of the texts beneath it.

#include "text/Gb2312.h"
#include "text/NumberReading.h"
#include "text/NumberWriting.h"

#include <QTest>

#include <array>
#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace {

QByteArray bytes(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// Positive infinity for IEEE doubles; the overflow rows expect it and its negation.
constexpr double kInfinity = HUGE_VAL;

// Switches LC_NUMERIC to a locale with a decimal comma for the test's
// lifetime, when the system has one.
class CommaLocale {
  public:
    // The name is copied at once: the string setlocale returns may be overwritten by the next
    // setlocale call.
    CommaLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "ru_RU.utf8", "nl_NL.UTF-8", "de_DE", "fr_FR"}) {
            // A name can be accepted yet still give a decimal point, so the comma itself is
            // checked; the first name that gives one wins.
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') {
                active_ = true;
                return;
            }
        }
        // No name gave a comma: the old locale comes back at once and active_ stays false, so the
        // test skips.
        std::setlocale(LC_NUMERIC, previous_.c_str());
    }
    // Runs on every way out, QSKIP's early return included, so later tests see the process's own
    // locale.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return active_; }

  private:
    std::string previous_;
    bool active_ = false;
};

} // namespace

class TextTest : public QObject {
    Q_OBJECT

  private slots:
    void readsNumbers_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("integer");

        // Full-width forms read as their ASCII counterparts, and text with no number reads as 0,
        // not as a failure.
        QTest::newRow("full-width five") << QByteArray("５") << 5.0 << 5;
        QTest::newRow("space, 5") << QByteArray(" 5") << 5.0 << 5;
        QTest::newRow("plus, 5") << QByteArray("+5") << 5.0 << 5;
        QTest::newRow("lone minus") << QByteArray("-") << 0.0 << 0;
        QTest::newRow("empty") << QByteArray("") << 0.0 << 0;
        QTest::newRow("3.7") << QByteArray("3.7") << 3.7 << 3;
        // Truncation is toward zero, not down: -0.5 gives 0 and -3.7 gives -3.
        QTest::newRow("-0.5 toward zero") << QByteArray("-0.5") << -0.5 << 0;
        QTest::newRow("-3.7 toward zero") << QByteArray("-3.7") << -3.7 << -3;
        // d and D are exponent markers as e is: "1d2" is 1 x 10^2 = 100, and "1D-1" is 0.1, which
        // truncates to 0.
        QTest::newRow("d exponent") << QByteArray("1d2") << 100.0 << 100;
        QTest::newRow("D exponent, signed") << QByteArray("1D-1") << 0.1 << 0;
        QTest::newRow("2d3") << QByteArray("2d3") << 2000.0 << 2000;
        QTest::newRow("E exponent") << QByteArray("1E+3x") << 1000.0 << 1000;
        // A marker with no digit after it is not part of the number: "1e+" stops before the e and
        // reads 1.
        QTest::newRow("marker without digits") << QByteArray("1e") << 1.0 << 1;
        QTest::newRow("marker, sign, no digits") << QByteArray("1e+") << 1.0 << 1;
        QTest::newRow("marker, then letter") << QByteArray("4ex") << 4.0 << 4;
        QTest::newRow("leading point") << QByteArray(".5") << 0.5 << 0;
        QTest::newRow("trailing point") << QByteArray("5.") << 5.0 << 5;
        QTest::newRow("negative, leading point, exponent") << QByteArray("-.5e1") << -5.0 << -5;
        QTest::newRow("lone point") << QByteArray(".") << 0.0 << 0;
        QTest::newRow("point, exponent, no digit") << QByteArray(".e5") << 0.0 << 0;
        QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2 << 1;
        // Only decimal is read: "0x10" stops at the x after reading 0, and infinity and
        // not-a-number words read nothing.
        QTest::newRow("hexadecimal") << QByteArray("0x10") << 0.0 << 0;
        QTest::newRow("infinity") << QByteArray("inf") << 0.0 << 0;
        QTest::newRow("signed infinity") << QByteArray("-infinity") << 0.0 << 0;
        QTest::newRow("not a number") << QByteArray("nan") << 0.0 << 0;
        QTest::newRow("all leading blanks") << QByteArray("\t\n\v\f\r 7") << 7.0 << 7;
        // A sign must touch what follows it; a blank or a second sign after it leaves no number.
        QTest::newRow("blank after sign") << QByteArray("- 5") << 0.0 << 0;
        QTest::newRow("two signs") << QByteArray("+-5") << 0.0 << 0;
        QTest::newRow("full-width minus, three") << QByteArray("－３") << -3.0 << -3;
        QTest::newRow("full-width point and e") << QByteArray("１．５ｅ２") << 150.0 << 150;
        QTest::newRow("ideographic space") << QByteArray("　4") << 4.0 << 4;
        // Anything that is not part of a number ends the reading: before the first digit it leaves
        // 0, after it the digits read so far.
        QTest::newRow("Chinese first") << QByteArray("中5") << 0.0 << 0;
        QTest::newRow("Chinese after") << QByteArray("5中") << 5.0 << 5;
        QTest::newRow("emoji after a digit") << QByteArray("7😀") << 7.0 << 7;
        QTest::newRow("emoji first") << QByteArray("😀7") << 0.0 << 0;
        QTest::newRow("malformed byte after") << QByteArray("5\xa3") << 5.0 << 5;
        // Out of range comes back as infinity of the same sign, which truncates to 0; too small a
        // value becomes 0.
        QTest::newRow("overflow") << QByteArray("1e400") << kInfinity << 0;
        QTest::newRow("negative overflow") << QByteArray("-1e400") << -kInfinity << 0;
        QTest::newRow("underflow") << QByteArray("1e-400") << 0.0 << 0;
        // 9.3e18 is above 2^63, about 9.22e18, so it is outside 64 bits and truncates to 0.
        QTest::newRow("beyond 64 bits") << QByteArray("9.3e18") << 9.3e18 << 0;
        QTest::newRow("2^63 rounds out of range")
            << QByteArray("9223372036854775807") << 9223372036854775808.0 << 0;
        QTest::newRow("largest below 2^63")
            << QByteArray("9223372036854774784") << 9223372036854774784.0 << -1024;
        // 2^32 + 5: the low 32 bits keep only the 5.
        QTest::newRow("low 32 bits") << QByteArray("4294967301") << 4294967301.0 << 5;
        QTest::newRow("2^31 wraps") << QByteArray("2147483648") << 2147483648.0 << INT_MIN;
        // -(2^32 + 1) in 64-bit two's complement has all of its low 32 bits set, giving -1.
        QTest::newRow("negative wraps") << QByteArray("-4294967297") << -4294967297.0 << -1;
    }
    // The leading number of a text, full-width forms included, and its
    // truncation to 32 bits through 64.
    void readsNumbers() {
        QFETCH(QByteArray, text);
        QFETCH(double, number);
        QFETCH(int, integer);
        const double read = text::textToNumber(text.toStdString());
        QCOMPARE(read, number);
        QCOMPARE(text::truncateToInteger(read), integer);
    }

    // Not-a-number and the values at the 64-bit limits, which no text reaches.
    void truncatesAtLimits() {
        QCOMPARE(text::truncateToInteger(std::nan("")), 0);
        // -2^63 is 0 in its low 32 bits, so -2^63 + 4096 keeps 4096, while 4096 below -2^63 is out
        // of range and gives 0.
        QCOMPARE(text::truncateToInteger(-9223372036854771712.0), 4096); // -2^63 + 4096
        QCOMPARE(text::truncateToInteger(-9223372036854779904.0), 0);    // -2^63 - 4096
        // -2^31 - 1 has the low 32 bits 0x7FFFFFFF, so it comes out as INT_MAX.
        QCOMPARE(text::truncateToInteger(-2147483649.0), INT_MAX);
    }

    // A decimal comma in the user's regional settings changes nothing.
    void ignoresLocale() {
        const CommaLocale comma;
        if (!comma.active()) {
            QSKIP("no locale with a decimal comma installed");
        }
        QCOMPARE(text::textToNumber("3.7"), 3.7);
        // With the comma locale active a comma still ends the number, so reading and writing both
        // keep the point whatever LC_NUMERIC says.
        QCOMPARE(text::textToNumber("3,7"), 3.0);
        QCOMPARE(text::numberToText(0.5), std::string("0.5"));
        QCOMPARE(text::numberToText(1.5e-5), std::string("1.5e-005"));
    }

    void writesReals_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("6") << 6.0 << QByteArray("6");
        QTest::newRow("53") << 53.0 << QByteArray("53");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        QTest::newRow("half") << 0.5 << QByteArray("0.5");
        QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
        // 0.1 + 0.2 is a little above 0.3 as a double; 13 significant digits round that away.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QByteArray("0.3");
        QTest::newRow("13 significant digits") << 2.0 / 3.0 << QByteArray("0.6666666666667");
        QTest::newRow("13 digits, whole") << 1234567890123.0 << QByteArray("1234567890123");
        QTest::newRow("largest plain") << 9999999999999.0 << QByteArray("9999999999999");
        // The exponent form starts where the exponent reaches 13, the precision: 9999999999999 has
        // exponent 12 and stays plain.
        QTest::newRow("1e13") << 1e13 << QByteArray("1e+013");
        QTest::newRow("14 digits") << 12345678901234.0 << QByteArray("1.234567890123e+013");
        // It also starts below exponent -4: 1e-4 stays plain, 1.5e-5 does not, and a two-digit
        // exponent gets a leading zero.
        QTest::newRow("1e-4 still plain") << 1e-4 << QByteArray("0.0001");
        QTest::newRow("1.5e-5") << 1.5e-5 << QByteArray("1.5e-005");
        QTest::newRow("three exponent digits") << 1e100 << QByteArray("1e+100");
        QTest::newRow("negative exponent, three digits") << -1e-300 << QByteArray("-1e-300");
    }
    // "%.13g" with the exponent padded to three digits.
    void writesReals() {
        QFETCH(double, number);
        QFETCH(QByteArray, text);
        QCOMPARE(bytes(text::numberToText(number)), text);
    }

    void writesIntegers_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("text");

        QTest::newRow("-3") << -3 << QByteArray("-3");
        QTest::newRow("0") << 0 << QByteArray("0");
        QTest::newRow("40") << 40 << QByteArray("40");
        // The int extremes, INT_MIN included, whose magnitude is larger than any positive int.
        QTest::newRow("largest") << INT_MAX << QByteArray("2147483647");
        QTest::newRow("smallest") << INT_MIN << QByteArray("-2147483648");
    }
    // Integers in plain signed decimal.
    void writesIntegers() {
        QFETCH(int, number);
        QFETCH(QByteArray, text);
        QCOMPARE(bytes(text::numberToText(number)), text);
    }

    void convertsToGb2312_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("gb2312");

        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("ASCII") << QByteArray("12 -x") << QByteArray("12 -x");
        QTest::newRow("Chinese") << QByteArray("中") << QByteArray("\xd6\xd0");
        QTest::newRow("full-width five") << QByteArray("５") << QByteArray("\xa3\xb5");
        QTest::newRow("ideographic space") << QByteArray("　") << QByteArray("\xa1\xa1");
        // Each character GB2312 lacks becomes one '?', and what follows it still converts.
        QTest::newRow("emoji") << QByteArray("a😀b") << QByteArray("a?b");
        QTest::newRow("after a missing character") << QByteArray("😀中") << QByteArray("?\xd6\xd0");
        QTest::newRow("outside GB2312") << QByteArray("€한") << QByteArray("??");
        // A stray continuation byte is one '?', and the 5 after it is kept.
        QTest::newRow("stray continuation") << QByteArray("\x80\x35") << QByteArray("?5");
        // Each byte of a cut-off, overlong, surrogate or out-of-range sequence becomes its own
        // '?': the four-byte one gives four.
        QTest::newRow("cut-off sequence") << QByteArray("\xe4\xb8") << QByteArray("??");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QByteArray("??");
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << QByteArray("???");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << QByteArray("????");
        // The explicit length keeps the NUL; it passes through as a byte, and the text after it
        // still converts.
        QTest::newRow("embedded NUL") << QByteArray("1\0002", 3) << QByteArray("1\0002", 3);
    }
    // Character by character: what GB2312 lacks and what is not UTF-8 each
    // become '?', and the rest still converts.
    void convertsToGb2312() {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, gb2312);
        QCOMPARE(bytes(text::toGb2312(utf8.toStdString())), gb2312);
    }

    void measuresGb2312_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<int>("length");

        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("two digits") << QByteArray("12") << 2;
        QTest::newRow("Chinese") << QByteArray("中") << 2;
        QTest::newRow("full-width five") << QByteArray("５") << 2;
        // An emoji counts as the single '?' it becomes, so "a中😀" is 1 + 2 + 1 = 4 bytes.
        QTest::newRow("emoji as '?'") << QByteArray("😀") << 1;
        QTest::newRow("mixed") << QByteArray("a中😀") << 4;
    }
    // The byte count the answer box's limit is measured in.
    void measuresGb2312() {
        QFETCH(QByteArray, utf8);
        QFETCH(int, length);
        QCOMPARE(text::gb2312Length(utf8.toStdString()), static_cast<std::size_t>(length));
    }
};

// A QCoreApplication with no GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TextTest)
#include "TextTest.moc"
