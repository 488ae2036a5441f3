// SPDX-FileCopyrightText: 2026 Mnevola developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is given to say for the texts the program shows: the
// question with its operator in words, the rules' ranges with 到, no
// exclamation mark or colon left for Speech Dispatcher to name, and in any
// session but a Chinese one, English.

#include "text/SpokenForms.h"
#include "game/EnglishPhrases.h"
#include "game/RoundStart.h"
#include "game/ScoreReport.h"
#include "game/WindowDescriptions.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

enum class Voice { Chinese, English };

std::string spoken(std::string_view shown, Voice voice) {
    return voice == Voice::Chinese ? text::spokenInChinese(shown)
                                   : text::spokenInEnglish(shown, englishPhrases());
}

// Every text the program can show but the error box's: the windows'
// captions and control texts, every question, every score text and every
// message of the display.
std::vector<std::string> everyShownText() {
    std::vector<std::string> texts;
    for (const WindowDescription& window : programWindows()) {
        texts.emplace_back(window.caption);
        for (const ControlDescription& control : window.controls) {
            texts.emplace_back(control.text);
        }
    }
    for (int answer = 0; answer <= 9; ++answer) {
        for (int offset = -99; offset <= 99; ++offset) {
            texts.push_back(questionText(answer, offset));
        }
    }
    for (int digitCount = 6; digitCount <= 41; ++digitCount) {
        texts.push_back(scoreText(digitCount));
        texts.push_back("第" + std::to_string(digitCount - 1) + "个数字正确");
    }
    for (const char* message :
         {"倒序输入数字", "本轮挑战成功", "开始下一轮", "错误", "本次成绩", "确定"}) {
        texts.emplace_back(message);
    }
    return texts;
}

bool holdsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A Chinese character or a full-width form: UTF-8 lead bytes E4 to E9 and EF.
bool holdsChinese(const std::string& text) {
    for (const char byte : text) {
        const auto lead = static_cast<unsigned char>(byte);
        if ((lead >= 0xE4 && lead <= 0xE9) || lead == 0xEF) {
            return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Voice)

class SpokenFormsTest : public QObject {
    Q_OBJECT

  private slots:
    void spokenForms_data() {
        QTest::addColumn<Voice>("voice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const auto zh = Voice::Chinese;
        const auto en = Voice::English;
        QTest::newRow("zh difference") << zh << "54-46=?"
                                       << "54减46等于几";
        QTest::newRow("zh sum") << zh << "5+4=?"
                                << "5加4等于几";
        QTest::newRow("zh zero right side") << zh << "3-0=?"
                                            << "3减0等于几";
        QTest::newRow("zh negative number") << zh << "-3"
                                            << "负3";
        QTest::newRow("zh negative left side") << zh << "-3-4=?"
                                               << "负3减4等于几";
        QTest::newRow("zh digit") << zh << "7"
                                  << "7";
        QTest::newRow("zh message") << zh << "本轮挑战成功"
                                    << "本轮挑战成功";
        QTest::newRow("zh range") << zh << "6~8分：正常人类！"
                                  << "6到8分，正常人类";
        QTest::newRow("zh prompt") << zh << "输入答案："
                                   << "输入答案";
        QTest::newRow("zh first-round score") << zh << "0分！！！\r\n认真答题啊！！"
                                              << "0分，\r\n认真答题啊";
        QTest::newRow("zh score") << zh << "你的成绩是6分\r\n正常人类！"
                                  << "你的成绩是6分\r\n正常人类";
        QTest::newRow("zh ASCII marks") << zh << "运行时出错!\r\n\r\n错误代码：1"
                                        << "运行时出错，\r\n\r\n错误代码，1";
        QTest::newRow("zh rules")
            << zh << QString::fromUtf8(kRulesText.data(), kRulesText.size())
            << "这个小程序可以简单的测试你的脑力，一会儿本程序会给出几个数字。\r\n"
               "你需要按顺序记住他们，在作出一道简单的算术题后，倒序输入这几个数字，算作完成一轮。"
               "\r\n"
               "每完成一轮，需要记忆的数字会增加一个。最后会给出得分，\r\n"
               "6到8分，正常人类，\r\n"
               "9到11分，有点聪明，\r\n"
               "12到14分，有大智慧，\r\n"
               "14分以上，超越人类";
        QTest::newRow("en difference") << en << "54-46=?"
                                       << "54 minus 46 equals what";
        QTest::newRow("en sum") << en << "5+4=?"
                                << "5 plus 4 equals what";
        QTest::newRow("en negative number") << en << "-3"
                                            << "negative 3";
        QTest::newRow("en digit") << en << "7"
                                  << "7";
        QTest::newRow("en caption") << en << "Mnevola"
                                    << "Mnevola";
        QTest::newRow("en prompt") << en << "输入答案："
                                   << "Answer";
        QTest::newRow("en position") << en << "第12个数字正确"
                                     << "Digit 12 right";
        QTest::newRow("en no position") << en << "第个数字正确"
                                        << "第个数字正确";
        QTest::newRow("en score") << en << "你的成绩是15分\r\n超越人类！！！！"
                                  << "Your score is 15 points.\r\nBeyond human.";
        QTest::newRow("en first-round score") << en << "0分！！！\r\n认真答题啊！！"
                                              << "0 points.\r\nAnswer with care.";
    }
    void spokenForms() {
        QFETCH(Voice, voice);
        QFETCH(QString, shown);
        QTEST(QString::fromStdString(spoken(shown.toStdString(), voice)), "spoken");
    }

    // No text the game shows leaves Speech Dispatcher a symbol to name in a
    // Chinese session, nor a Chinese character for an English voice to spell.
    void everyTextSpoken() {
        for (const std::string& shown : everyShownText()) {
            const std::string chinese = spoken(shown, Voice::Chinese);
            QVERIFY2(!holdsAny(chinese, {"+", "-", "=", "?", "~", "!", ":", "！", "："}),
                     chinese.c_str());
            const std::string english = spoken(shown, Voice::English);
            QVERIFY2(!holdsChinese(english), english.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(SpokenFormsTest)
#include "SpokenFormsTest.moc"
