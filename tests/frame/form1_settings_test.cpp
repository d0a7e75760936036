// The settings table and morvane.ini: format, limits and round trips.

#include "controls/textfile.h"
#include "frame/form1.h"
#include "support/chosen_files.h"
#include "support/ini_file.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests for Form1's settings store. Values live in an in-memory table of key/value entries;
// Savereg writes the table to the settings folder as "key,value\r\n" lines in the file's code
// page, and LoadSettingsIni reads it back. The fixture gives each test its own temporary folder,
// so a test can set values, write, then load into a fresh Form1 and compare. The tests cover event
// pumping during lookups, the table's entry limit, duplicates, the app and section arguments not
// separating keys, values the code page cannot hold, and files with byte-order marks.
const QString App = QStringLiteral(u"Quendarlis");
const QString Section = QStringLiteral(u"Setup");

class SettingsStore : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    Form1 f;
    // Pointing settingsFolder at the temporary folder makes Savereg and LoadSettingsIni touch only
    // this test's file.
    void SetUp() override { f.settingsFolder = dir.path(); }
    void writeIni(const QByteArray &bytes) { writeIniFile(dir, bytes); }
    QByteArray readIni() const { return readIniFile(dir); }
    // The "-" fallback tells a missing key apart from a key stored with an empty value, such as
    // "novalue" in HandEditedFiles.
    QString get(const QString &key, const QString &fallback = QStringLiteral(u"-"))
    {
        return f.GetSettingIni(App, Section, key, fallback);
    }
};

TEST(SettingsStorePumping, EachEntryExaminedLetsPendingEventsRun)
{
    ScriptedEventPump pump;
    Services services;
    services.events = &pump;
    Form1 g(services);
    g.SaveSettingIni(App, Section, QStringLiteral(u"a"), QStringLiteral(u"1"));
    g.SaveSettingIni(App, Section, QStringLiteral(u"b"), QStringLiteral(u"2"));
    EXPECT_EQ(pump.calls, 3); // one entry to find the free first, two for the second
    pump.calls = 0;
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"b"), {}), QStringLiteral(u"2"));
    EXPECT_EQ(pump.calls, 2);
    pump.calls = 0;
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"c"), QStringLiteral(u"-")),
              QStringLiteral(u"-"));
    EXPECT_EQ(pump.calls, 3); // up to the first empty entry

    // What runs meanwhile may use the table itself: a lookup that resumes stays valid.
    bool inside = false;
    // Each pumped event calls this. The saves it makes pump events of their own, so `inside` stops
    // them from calling it again. The lookup of "c" pumps at its first entry, the callback stores
    // c=3 and changes a, and the lookup that resumes must then find the new "c".
    pump.during = [&] {
        if (inside)
            return;
        inside = true;
        g.SaveSettingIni(App, Section, QStringLiteral(u"c"), QStringLiteral(u"3"));
        g.SaveSettingIni(App, Section, QStringLiteral(u"a"), QStringLiteral(u"9"));
        inside = false;
    };
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"c"), QStringLiteral(u"-")),
              QStringLiteral(u"3"));
    pump.during = nullptr;
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"a"), {}), QStringLiteral(u"9"));
}

TEST_F(SettingsStore, ValuesRoundTripExactly)
{
    f.SaveSettingIni(App, Section, QStringLiteral(u"Delimita"), QStringLiteral(u","));
    f.SaveSettingIni(App, Section, QStringLiteral(u"FontName"), QStringLiteral(u"  ＭＳ 明朝 \"x\", y "));
    f.Savereg();
    // Each value is written as it is after the first comma, with no quoting, so a lone comma,
    // quotes and spaces at either end come back whole. The non-ASCII name goes out in the code
    // page's bytes, not in UTF-8.
    EXPECT_EQ(readIni(), QByteArray("Delimita,,\r\nFontName,  \x82\x6c\x82\x72 \x96\xbe\x92\xa9 \"x\", y \r\n"));
    Form1 g;
    g.settingsFolder = dir.path();
    g.LoadSettingsIni();
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"Delimita"), {}), QStringLiteral(u","));
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"FontName"), {}),
              QStringLiteral(u"  ＭＳ 明朝 \"x\", y "));
}

TEST(SettingsStoreCodePage, ValueTheFileCannotHoldKeepsTheStoredOneAndIsToldOnce)
{
    QTemporaryDir dir;
    // The stored file starts with Delimita "$", which the unstorable "•" below must not replace.
    writeIniFile(dir, "Delimita,$\r\nJava,1\r\n");
    ScriptedMessages messages;
    Form1 f({&messages});
    f.settingsFolder = dir.path();
    f.LoadSettingsIni();
    f.SaveSettingIni(App, Section, QStringLiteral(u"Delimita"), QStringLiteral(u"•"));
    f.SaveSettingIni(App, Section, QStringLiteral(u"FontName"), QStringLiteral(u"맑은 고딕"));
    // Written as the JIS wave dash, this one would read back as a full-width tilde.
    f.SaveSettingIni(App, Section, QStringLiteral(u"HelpFont"), QStringLiteral(u"〜"));
    f.SaveSettingIni(App, Section, QStringLiteral(u"Java"), QStringLiteral(u"0"));
    // One scripted answer for the single warning; a second prompt would show up in `unexpected`.
    messages.answers = {msgbox::OK};
    f.Savereg();
    // The file keeps "$", holds no line for the new key, and takes the storable change.
    EXPECT_EQ(readIniFile(dir), QByteArray("Delimita,$\r\nJava,0\r\n"));
    ASSERT_EQ(messages.prompts.size(), 1);
    EXPECT_EQ(messages.styles[0], msgbox::OKOnly | msgbox::Exclamation);
    for (const QString &part : {QStringLiteral(u"Delimita「•」"), QStringLiteral(u"FontName「맑은 고딕」"),
                                QStringLiteral(u"HelpFont「〜」"), QStringLiteral(u"保存できない文字")})
        EXPECT_TRUE(messages.prompts[0].contains(part)) << part.toStdString();
    // This run goes on with the new value; later writes tell nothing new.
    EXPECT_EQ(f.GetSettingIni(App, Section, QStringLiteral(u"Delimita"), {}), QStringLiteral(u"•"));
    // A second write repeats no warning and leaves the file as it was.
    f.Savereg();
    EXPECT_EQ(messages.prompts.size(), 1);
    EXPECT_EQ(readIniFile(dir), QByteArray("Delimita,$\r\nJava,0\r\n"));
    // Once the value can be stored, the next write takes it.
    f.SaveSettingIni(App, Section, QStringLiteral(u"Delimita"), QStringLiteral(u"|"));
    f.Savereg();
    EXPECT_EQ(readIniFile(dir), QByteArray("Delimita,|\r\nJava,0\r\n"));
    EXPECT_EQ(messages.unexpected, 0);
}

TEST(SettingsStoreCodePage, HalfWidthKatakanaComeBackAtTheNextStart)
{
    // "ﾃｽ" is C3 BD in the code page: valid UTF-8 as well, which must not change its meaning.
    QTemporaryDir dir;
    {
        Form1 f;
        f.settingsFolder = dir.path();
        f.workFolder = dir.path();
        f.Form_Load();
        f.Text6.setText(QStringLiteral(u"ﾃｽ"));
        // A value of 1001 half-width characters checks that long values are neither cut nor
        // re-read as some other encoding.
        f.SaveSettingIni(App, Section, QStringLiteral(u"FontName"), QString(1000, u'ﾃ') + u'ｽ');
        f.Savereg();
    }
    // Form_Load and Savereg store Text6's text under the Delimita key.
    EXPECT_TRUE(readIniFile(dir).contains("Delimita,\xC3\xBD\r\n"));
    Form1 g;
    g.settingsFolder = dir.path();
    g.workFolder = dir.path();
    g.Form_Load();
    EXPECT_EQ(g.Text6.text(), QStringLiteral(u"ﾃｽ"));
    EXPECT_EQ(g.GetSettingIni(App, Section, QStringLiteral(u"FontName"), {}),
              QString(1000, u'ﾃ') + u'ｽ');
    // The cell data still splits at the restored delimiter.
    g.RB3.setText(QStringLiteral(u"[[左ﾃｽ右]]"));
    // MakeTableSource turns the cell markup in RB3 into table source in RB1, splitting cells at
    // the delimiter loaded from the file.
    ASSERT_TRUE(g.MakeTableSource());
    EXPECT_TRUE(g.RB1.text().contains(QStringLiteral(u">左</t")));
    EXPECT_TRUE(g.RB1.text().contains(QStringLiteral(u">右</t")));

    // A file written before, and one a user saved with a byte-order mark in a text editor.
    writeIniFile(dir, "Delimita,\xC3\xBD\r\nJava,1\r\n");
    Form1 older;
    older.settingsFolder = dir.path();
    older.LoadSettingsIni();
    EXPECT_EQ(older.GetSettingIni(App, Section, QStringLiteral(u"Delimita"), {}),
              QStringLiteral(u"ﾃｽ"));
    // Each file starts with a byte-order mark, so the reader must pick the encoding from the mark
    // and not from the code page.
    for (const auto encoding : {QStringEncoder::Utf8, QStringEncoder::Utf16LE,
                                QStringEncoder::Utf16BE}) {
        writeIniFile(dir, withMark(QStringLiteral(u"Delimita,、\r\nFontName,明朝 😀\r\n"),
                                   encoding));
        Form1 marked;
        marked.settingsFolder = dir.path();
        marked.LoadSettingsIni();
        EXPECT_EQ(marked.GetSettingIni(App, Section, QStringLiteral(u"Delimita"), {}),
                  QStringLiteral(u"、"))
            << encoding;
        EXPECT_EQ(marked.GetSettingIni(App, Section, QStringLiteral(u"FontName"), {}),
                  QStringLiteral(u"明朝 😀"))
            << encoding;
    }
}

TEST_F(SettingsStore, KeysAreCaseSensitiveAndSharedAcrossSections)
{
    f.SaveSettingIni(App, Section, QStringLiteral(u"Java"), QStringLiteral(u"1"));
    f.SaveSettingIni(QStringLiteral(u"Pelvarine"), QStringLiteral(u"StartUp"), QStringLiteral(u"java"),
                     QStringLiteral(u"x"));
    f.SaveSettingIni(QStringLiteral(u"Pelvarine"), QStringLiteral(u"StartUp"), QStringLiteral(u"Java"),
                     QStringLiteral(u"0"));
    EXPECT_EQ(get(QStringLiteral(u"Java")), QStringLiteral(u"0"));
    EXPECT_EQ(get(QStringLiteral(u"java")), QStringLiteral(u"x"));
    EXPECT_EQ(get(QStringLiteral(u"JAVA")), QStringLiteral(u"-"));
}

TEST_F(SettingsStore, HandEditedFiles)
{
    // The table keeps a, novalue, b, and both dup lines: 5 entries. The empty line and ",skipped"
    // take no entry, a lone "\n" or "\r" still ends a line, and k0..k15 then fill the table to 21.
    QByteArray bytes = "a,1\r\n\r\n,skipped\r\nnovalue\nb,2\rdup,first\r\ndup,second\r\n";
    for (int i = 0; i < 20; ++i)
        bytes += "k" + QByteArray::number(i) + ",v\r\n";
    writeIni(bytes);
    f.LoadSettingsIni();
    EXPECT_EQ(get(QStringLiteral(u"a")), QStringLiteral(u"1"));
    EXPECT_EQ(get(QStringLiteral(u"novalue")), QString());
    EXPECT_EQ(get(QStringLiteral(u"b")), QStringLiteral(u"2"));
    EXPECT_EQ(get(QStringLiteral(u"dup")), QStringLiteral(u"first"));
    EXPECT_EQ(get(QStringLiteral(u"k15")), QStringLiteral(u"v"));   // the 21st entry
    EXPECT_EQ(get(QStringLiteral(u"k16")), QStringLiteral(u"-"));   // beyond the table
    // Saving updates the first "dup" only; "extra" finds no free entry and is dropped.
    f.SaveSettingIni(App, Section, QStringLiteral(u"dup"), QStringLiteral(u"new"));
    f.SaveSettingIni(App, Section, QStringLiteral(u"extra"), QStringLiteral(u"dropped"));
    EXPECT_EQ(get(QStringLiteral(u"extra")), QStringLiteral(u"-"));
    f.Savereg();
    const QByteArray written = readIni();
    // The written file holds exactly the 21 entries, with both "dup" lines kept in order.
    EXPECT_EQ(written.count("\r\n"), 21);
    EXPECT_TRUE(written.contains("dup,new\r\ndup,second\r\n"));
}

TEST_F(SettingsStore, MissingOrUnwritableFileIsNoError)
{
    f.LoadSettingsIni();
    EXPECT_EQ(get(QStringLiteral(u"Gamen"), QStringLiteral(u"0")), QStringLiteral(u"0"));
    // A folder that doesn't exist makes the write fail, yet the in-memory table still holds the
    // new value.
    f.settingsFolder = dir.filePath(QStringLiteral(u"no/such/folder"));
    f.SaveSettingIni(App, Section, QStringLiteral(u"Gamen"), QStringLiteral(u"1"));
    f.Savereg(); // goes on silently
    EXPECT_EQ(get(QStringLiteral(u"Gamen")), QStringLiteral(u"1"));
}

} // namespace
