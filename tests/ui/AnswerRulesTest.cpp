// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The answer box's rules: which keys type, how much fits, and the rewrite
// when it loses the focus.

#include "ui/AnswerRules.h"

#include <QTest>

// Checks the pure rule functions behind the answer box without any widgets. isTypeable and
// isCommittable judge single characters for key presses and for input-method commits.
// fitToByteLimit takes the text before and after an edit and returns what the box keeps, and
// integerRewrite maps the text to its focus-loss form. Each slot reads its rows from its _data
// twin through QFETCH and QTEST, so every row is one independent case. Strings are stored as
// QByteArray and passed through std::string unconverted, so the functions see each literal's bytes
// as written.
class AnswerRulesTest : public QObject {
    Q_OBJECT

  private slots:
    // Each accepted character is paired with its neighbours just outside the range ('/' below '0',
    // ':' above '9', and the same in the full-width block), so an off-by-one in a range check
    // fails a row.
    void typeable_data() {
        QTest::addColumn<uint>("character");
        QTest::addColumn<bool>("typeable");
        QTest::addColumn<bool>("committable");

        QTest::newRow("0") << uint('0') << true << true;
        QTest::newRow("9") << uint('9') << true << true;
        QTest::newRow("minus") << uint('-') << true << true;
        QTest::newRow("slash, below 0") << uint('/') << false << false;
        QTest::newRow("colon, above 9") << uint(':') << false << false;
        QTest::newRow("plus") << uint('+') << false << false;
        QTest::newRow("point") << uint('.') << false << false;
        QTest::newRow("space") << uint(' ') << false << false;
        QTest::newRow("letter") << uint('a') << false << false;
        QTest::newRow("full-width zero") << uint(U'０') << false << true;
        QTest::newRow("full-width nine") << uint(U'９') << false << true;
        QTest::newRow("full-width minus") << uint(U'－') << false << true;
        QTest::newRow("full-width slash, below zero") << uint(U'／') << false << false;
        QTest::newRow("full-width colon, above nine") << uint(U'：') << false << false;
        QTest::newRow("full-width plus") << uint(U'＋') << false << false;
        QTest::newRow("full-width letter") << uint(U'ａ') << false << false;
        // A CJK numeral and an Arabic-Indic digit are refused by both filters, so commits widen
        // the set only to the full-width forms.
        QTest::newRow("Chinese") << uint(U'你') << false << false;
        QTest::newRow("Chinese numeral five") << uint(U'五') << false << false;
        QTest::newRow("Arabic-Indic zero") << uint(U'\u0660') << false << false;
    }
    // Only '-' and the ASCII digits pass the key filter; an input method's
    // commit may bring their full-width forms too.
    void typeable() {
        QFETCH(uint, character);
        // The column holds uint, so each value is cast back to char32_t before it is checked.
        QTEST(ui::isTypeable(static_cast<char32_t>(character)), "typeable");
        QTEST(ui::isCommittable(static_cast<char32_t>(character)), "committable");
    }

    // Each row is one edit, given as the text before and after it. The third column is what the
    // box keeps, with each GB2312 character counted as two bytes and the limit at two.
    void byteLimit_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("kept");

        QTest::newRow("first digit") << QByteArray("") << QByteArray("7") << QByteArray("7");
        QTest::newRow("second digit") << QByteArray("-") << QByteArray("-7") << QByteArray("-7");
        QTest::newRow("third digit refused")
            << QByteArray("12") << QByteArray("123") << QByteArray("12");
        QTest::newRow("third digit typed first refused")
            << QByteArray("12") << QByteArray("312") << QByteArray("12");
        QTest::newRow("paste cut") << QByteArray("") << QByteArray("123") << QByteArray("12");
        // Traced: after "5中1" the pasted "5中" stands in front of the old "1". '5' fits in the one
        // byte left, '中' needs two more, so the result is "51".
        QTest::newRow("paste cut in front")
            << QByteArray("1") << QByteArray("5中1") << QByteArray("51");
        QTest::newRow("paste of two bytes after one refused")
            << QByteArray("1") << QByteArray("1中") << QByteArray("1");
        QTest::newRow("Chinese into empty")
            << QByteArray("") << QByteArray("中") << QByteArray("中");
        QTest::newRow("Chinese cut whole")
            << QByteArray("") << QByteArray("a中") << QByteArray("a");
        QTest::newRow("two Chinese cut")
            << QByteArray("") << QByteArray("中文") << QByteArray("中");
        QTest::newRow("Chinese replaced")
            << QByteArray("中") << QByteArray("丰丰") << QByteArray("丰");
        QTest::newRow("selection replaced")
            << QByteArray("12") << QByteArray("3") << QByteArray("3");
        QTest::newRow("selection replaced, paste cut")
            << QByteArray("12") << QByteArray("345") << QByteArray("34");
        // A selection replaced by "1中" keeps only "1", since after it the two-byte '中' no longer
        // fits.
        QTest::newRow("replacement cut to the deletion")
            << QByteArray("12") << QByteArray("1中") << QByteArray("1");
        QTest::newRow("deletion") << QByteArray("12") << QByteArray("1") << QByteArray("1");
        QTest::newRow("deletion of all") << QByteArray("中") << QByteArray("") << QByteArray("");
        // Deletions are always kept, even when the result is still over the limit, while
        // insertions into such text are refused ("123" to "1235"). Text already too long can
        // therefore only shrink.
        QTest::newRow("deletion still over the limit")
            << QByteArray("1234") << QByteArray("134") << QByteArray("134");
        QTest::newRow("insertion over the limit refused")
            << QByteArray("123") << QByteArray("1235") << QByteArray("123");
        // Characters that GB2312 lacks, such as emoji, count as one byte each, so two of them fill
        // the box.
        QTest::newRow("emoji is one byte")
            << QByteArray("1") << QByteArray("1😀") << QByteArray("1😀");
        QTest::newRow("emoji paste cut") << QByteArray("") << QByteArray("😀😀😀") << QByteArray("😀😀");
        QTest::newRow("unchanged") << QByteArray("12") << QByteArray("12") << QByteArray("12");
    }
    // What an edit leaves in the box under the two-byte GB2312 limit.
    void byteLimit() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, kept);
        const std::string fitted = ui::fitToByteLimit(before.toStdString(), after.toStdString());
        QCOMPARE(QByteArray::fromStdString(fitted), kept);
    }

    // Together the rows fix the parse. Leading blanks are skipped, one optional sign is read, then
    // digits up to the first non-digit. A zero result or no digits at all gives empty text, and
    // values outside int clamp to its bounds.
    void integerRewrite_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("rewritten");

        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("lone minus") << QByteArray("-") << QByteArray("");
        QTest::newRow("zero") << QByteArray("0") << QByteArray("");
        QTest::newRow("negative zero") << QByteArray("-0") << QByteArray("");
        QTest::newRow("digit") << QByteArray("7") << QByteArray("7");
        QTest::newRow("negative") << QByteArray("-5") << QByteArray("-5");
        QTest::newRow("plus") << QByteArray("+3") << QByteArray("3");
        QTest::newRow("leading zeros") << QByteArray("007") << QByteArray("7");
        QTest::newRow("letters") << QByteArray("abc") << QByteArray("");
        QTest::newRow("blank, digits, letter") << QByteArray(" 12x") << QByteArray("12");
        // All six C whitespace characters count as blanks, but a blank between the sign and the
        // digits ends the parse with nothing read.
        QTest::newRow("blanks of all kinds") << QByteArray("\t\n\v\f\r -4") << QByteArray("-4");
        QTest::newRow("second number ignored") << QByteArray("5 6") << QByteArray("5");
        QTest::newRow("two signs") << QByteArray("--5") << QByteArray("");
        QTest::newRow("blank after sign") << QByteArray("- 5") << QByteArray("");
        QTest::newRow("full-width digit") << QByteArray("１") << QByteArray("");
        QTest::newRow("largest int") << QByteArray("2147483647") << QByteArray("2147483647");
        QTest::newRow("just above") << QByteArray("2147483648") << QByteArray("2147483647");
        QTest::newRow("just below") << QByteArray("-2147483649") << QByteArray("-2147483648");
        QTest::newRow("clamped") << QByteArray("99999999999") << QByteArray("2147483647");
        QTest::newRow("beyond 64 bits")
            << QByteArray("99999999999999999999") << QByteArray("2147483647");
        QTest::newRow("beyond 64 bits, negative")
            << QByteArray("-99999999999999999999999") << QByteArray("-2147483648");
        // 2^64 + 1 would become 1 if the parse wrapped at 64 bits, so clamping must happen before
        // any overflow.
        QTest::newRow("2^64 + 1 does not wrap")
            << QByteArray("18446744073709551617") << QByteArray("2147483647");
    }
    // The text the box is rewritten to when it loses the focus.
    void integerRewrite() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, rewritten);
        QCOMPARE(QByteArray::fromStdString(ui::integerRewrite(text.toStdString())), rewritten);
    }
};

// The rules need no widgets, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(AnswerRulesTest)
#include "AnswerRulesTest.moc"
