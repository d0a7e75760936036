// The cell-data commands: sample, CSV import, image and text-file insertion, blank removal, menu.

#include "controls/textfile.h"
#include "frame/form1.h"
#include "support/chosen_files.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form wired to scripted messages and file dialogs, working in its own
// temporary folder. Members are built in declaration order: services must follow messages and
// files, and f must follow services, since f is built from it.
class CellDataCommands : public ::testing::Test
{
protected:
    ScriptedMessages messages;
    ScriptedFiles files;
    QTemporaryDir dir;
    Services services = [this] {
        Services s;
        s.messages = &messages;
        s.files = &files;
        return s;
    }();
    Form1 f{services};
    void SetUp() override
    {
        // The work folder is set before Form_Load, so the load and every later relative path use
        // the temporary folder.
        f.workFolder = dir.path();
        f.Form_Load();
    }
    // Returns the full path, ready for files.openPath. A name with a folder in it needs that
    // folder made first, as the tests below do with mkdir.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
};

// A bare template built with "|" as the delimiter counts as no data, so no prompt is shown. The
// title is 14 characters, of which the last 7 are the class name.
TEST_F(CellDataCommands, SampleReplacesATemplateWithoutAsking)
{
    f.Text6.setText(QStringLiteral(u"|"));
    f.BuildRowTemplate();
    f.InsertSampleData();
    EXPECT_EQ(messages.prompts.size(), 0);
    EXPECT_TRUE(f.RB3.text().startsWith(QStringLiteral(u"[[   曜日/時間 |   月曜 |")));
    EXPECT_TRUE(f.RB3.text().endsWith(QStringLiteral(u"数学   ]]") + QString(55, u' ')));
    EXPECT_EQ(f.Txttit.text().size(), 14);
    EXPECT_TRUE(f.Txttit.text().endsWith(QStringLiteral(u"3年F組　時間割")));
    EXPECT_EQ(f.Text1(0).text(), QStringLiteral(u"5"));
    EXPECT_EQ(f.Text1(1).text(), QStringLiteral(u"6"));
    EXPECT_TRUE(f.RB1.text().contains(QStringLiteral(u"<th>   月曜 </th>")));
    EXPECT_FALSE(f.RB1.visible());
    EXPECT_FALSE(f.med.enabled());
}

TEST_F(CellDataCommands, SampleAsksBeforeReplacingData)
{
    f.RB3.setText(QStringLiteral(u"[[mine]]"));
    // Answers are used in order: No keeps the user's cell data, and the next call's Yes replaces
    // it.
    messages.answers = {msgbox::No};
    f.InsertSampleData();
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[mine]]"));
    messages.answers = {msgbox::Yes};
    f.InsertSampleData();
    EXPECT_TRUE(f.RB3.text().startsWith(QStringLiteral(u"[[   曜日")));
}

TEST_F(CellDataCommands, CsvImport)
{
    // Mixed line ends, an empty line, a quoted comma and the code-page bytes for 表. The empty line
    // becomes four blanks and the lone LF a CRLF. Quotes do not protect the comma, so "x,y" splits
    // into two cells. That gives 4 rows and 3 columns, and the caption is the file name without
    // its extension.
    files.openPath = writeFile(QStringLiteral(u"時刻.csv"), "a,b,c\r\n\r\n\"x,y\",z\n\x95\x5c");
    f.ImportCsv();
    EXPECT_EQ(f.RB3.text(),
              QStringLiteral(u"[[a,b,c]]\r\n[[    ]]\r\n[[\"x,y\",z]]\r\n[[表]]\r\n"));
    EXPECT_EQ(f.Text6.text(), QStringLiteral(u","));
    EXPECT_EQ(f.Txttit.text(), QStringLiteral(u"時刻"));
    EXPECT_EQ(f.Text1(2).text(), QString());
    EXPECT_EQ(f.txtwaku2(1).text(), QStringLiteral(u"0"));
    EXPECT_EQ(f.Text1(0).text(), QStringLiteral(u"4"));
    EXPECT_EQ(f.Text1(1).text(), QStringLiteral(u"3"));
    // No size attributes and no border for an imported table.
    EXPECT_TRUE(f.RB1.text().startsWith(
        QStringLiteral(u"<table  align=\"center\" bgcolor=\"\" bordercolorlight")));
    EXPECT_TRUE(f.RB1.text().contains(QStringLiteral(u"<td>\"x</td>\r\n<td>y\"</td>")));
}

// The rows an imported text makes: one per line, an empty line as four blanks.
QString csvRowsOf(const QString &text)
{
    // Line ends are made CRLF before splitting, and only an empty last piece is dropped, so a
    // final line end adds no row. Example: "a\nb\n" becomes ["a","b",""], which gives
    // "[[a]]\r\n[[b]]\r\n".
    QStringList lines = toCrLf(text).split(QStringLiteral(u"\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    QString rows;
    for (const QString &line : lines)
        rows += QStringLiteral(u"[[") + (line.isEmpty() ? QStringLiteral(u"    ") : line) +
                QStringLiteral(u"]]\r\n");
    return rows;
}

TEST_F(CellDataCommands, CsvIsReadInTheCodePageItWasWrittenIn)
{
    // Every chosen file, whatever its encoding, must give the rows of its known text, and none of
    // them may raise a prompt.
    for (const ChosenFile &file : chosenFiles()) {
        files.openPath = writeFile(QStringLiteral(u"chosen.csv"), file.bytes);
        f.ImportCsv();
        EXPECT_TRUE(f.RB3.text() == csvRowsOf(file.text)) << file.what;
    }
    EXPECT_EQ(messages.prompts.size(), 0);
}

TEST_F(CellDataCommands, CsvCaptionNeverCutsIntoTheFolder)
{
    // The only dot in the path is in the folder name, and the expected caption is empty.
    QDir(dir.path()).mkdir(QStringLiteral(u"data.d"));
    files.openPath = writeFile(QStringLiteral(u"data.d/ab"), "1,2\r\n");
    f.ImportCsv();
    EXPECT_EQ(f.Txttit.text(), QString());
}

TEST_F(CellDataCommands, CsvTooLargeIsRefused)
{
    const QString before = f.RB3.text();
    // 1001 lines are refused with one OK prompt and the cell data stays as it was. A line of 1001
    // cells ("1," times 1000, then "1") is refused too, and the delimiter box keeps its "$".
    files.openPath = writeFile(QStringLiteral(u"big.csv"), QByteArray("1\r\n").repeated(1001));
    messages.answers = {msgbox::OK};
    f.ImportCsv();
    EXPECT_EQ(messages.prompts.size(), 1);
    EXPECT_EQ(f.RB3.text(), before);
    files.openPath = writeFile(QStringLiteral(u"wide.csv"), QByteArray("1,").repeated(1000) + "1");
    messages.answers = {msgbox::OK};
    f.ImportCsv();
    EXPECT_EQ(messages.prompts.size(), 2);
    EXPECT_EQ(f.Text6.text(), QStringLiteral(u"$"));
}

// A long CSV file is made into rows on several threads: the rows are those of a short one, and a
// line of too many cells in the middle still refuses the file.
TEST_F(CellDataCommands, ALongCsvIsImportedAsAShortOne)
{
    QByteArray csv;
    QString rows;
    // Expected rows are built beside the CSV. When r % 97 == 5 the line is empty; when r % 89 == 7
    // it is "x". Every other line has 300 cells like "12-0abc", so the widest row has 300 cells.
    for (int r = 0; r < 1000; ++r) {
        QByteArray line;
        // Now and then an empty line, or one of a single short cell.
        if (r % 89 == 7)
            line = "x";
        for (int c = 0; r % 97 != 5 && r % 89 != 7 && c < 300; ++c)
            line += (c ? "," : "") + QByteArray::number(r) + "-" + QByteArray::number(c) + "abc";
        csv += line + "\r\n";
        rows += QStringLiteral(u"[[") +
                (line.isEmpty() ? QStringLiteral(u"    ") : QString::fromLatin1(line)) +
                QStringLiteral(u"]]\r\n");
    }
    // 2 << 20 is 2097152 characters, large enough that the import takes the long, split path.
    ASSERT_GT(rows.size(), 2 << 20);
    files.openPath = writeFile(QStringLiteral(u"long.csv"), csv);
    f.ImportCsv();
    EXPECT_TRUE(f.RB3.text() == rows);
    EXPECT_EQ(f.Text1(0).text(), QStringLiteral(u"1000"));
    EXPECT_EQ(f.Text1(1).text(), QStringLiteral(u"300"));

    // The wide line goes in just after the first CRLF past the middle, so it starts a line of its
    // own. The tail stops at the next-to-last CRLF, which drops one line and keeps 1000 lines in
    // all. The width alone refuses the file, and the rows of the previous import remain.
    const qsizetype middle = csv.indexOf("\r\n", csv.size() / 2) + 2;
    files.openPath =
        writeFile(QStringLiteral(u"wide.csv"),
                  csv.left(middle) + QByteArray("1,").repeated(1000) + "1\r\n" +
                      csv.mid(middle, csv.lastIndexOf("\r\n", csv.size() - 3) - middle));
    messages.answers = {msgbox::OK};
    f.ImportCsv();
    EXPECT_EQ(messages.prompts.size(), 1);
    EXPECT_TRUE(f.RB3.text() == rows);
}

// No path is scripted for these four commands, so each asks for a file and changes nothing.
TEST_F(CellDataCommands, CancelChangesNothing)
{
    const QString before = f.RB3.text();
    f.ImportCsv();
    f.InsertImageFile();
    f.InsertTextFile();
    f.Text_DblClick(5);
    EXPECT_EQ(f.RB3.text(), before);
    EXPECT_EQ(files.requests.size(), 4u);
    EXPECT_EQ(files.requests[0].title, QStringLiteral(u"CSVデーターの読み込み"));
}

TEST_F(CellDataCommands, ImageAndTextInsertion)
{
    // The selected "$" is replaced by the tag, whose path is relative to the work folder. The
    // text-file marker goes in at the caret before "]]" with the full path. A missing file leaves
    // the text as it was.
    f.RB3.setText(QStringLiteral(u"[[a$b]]"));
    f.RB3.setSelStart(2);
    f.RB3.setSelLength(1);
    QDir(dir.path()).mkdir(QStringLiteral(u"img"));
    files.openPath = writeFile(QStringLiteral(u"img/p.gif"), "GIF");
    f.InsertImageFile();
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[<img src=\"img/p.gif\" alt=\"image\">$b]]"));
    const QString text = writeFile(QStringLiteral(u"t.txt"), "hello");
    files.openPath = text;
    f.RB3.setSelStart(f.RB3.text().size() - 2);
    f.InsertTextFile();
    EXPECT_TRUE(f.RB3.text().endsWith(QStringLiteral(u"$b[%") + text + QStringLiteral(u"]]]")));
    files.openPath = dir.filePath(QStringLiteral(u"missing.txt"));
    const QString before = f.RB3.text();
    f.InsertTextFile();
    EXPECT_EQ(f.RB3.text(), before);
}

TEST_F(CellDataCommands, ChosenFileNamesNeverBreakTheirTagMarkerOrCell)
{
    f.RB3.setText(QStringLiteral(u"[[]]"));
    f.RB3.setSelStart(2);
    // The quote and "$" in the name become %22 and %24, and "]]" becomes %5D%5D, so neither the
    // attribute nor the cell can be closed by a file name.
    files.openPath = writeFile(QStringLiteral(u"a\" onerror=\"x$y.gif"), "GIF");
    f.InsertImageFile();
    EXPECT_EQ(f.RB3.text(),
              QStringLiteral(u"[[<img src=\"a%22 onerror=%22x%24y.gif\" alt=\"image\">]]"));
    f.RB3.setSelStart(2);
    files.openPath = writeFile(QStringLiteral(u"b]].PNG"), "PNG");
    f.Text_DblClick(5);
    EXPECT_TRUE(
        f.RB3.text().startsWith(QStringLiteral(u"[[<img src=\"b%5D%5D.PNG\" alt=\"image\">")));

    // A text file whose name holds "]" or the delimiter gets the encoded marker, and the writer
    // still reads the file into the cell.
    f.Text6.setText(QStringLiteral(u","));
    const QString text = writeFile(QStringLiteral(u"[draft] 1,2%.txt"), "memo");
    files.openPath = text;
    f.RB3.setText(QStringLiteral(u"[[a,]]"));
    f.RB3.setSelStart(4);
    f.InsertTextFile();
    // The raw name "[draft] 1,2%.txt" is 16 characters long, so chopped(16) keeps the folder part
    // of the path. With "," as the delimiter, "[", "]", "," and "%" are encoded, and the marker
    // becomes "[%%".
    const QString encoded = text.chopped(16) + QStringLiteral(u"%5Bdraft%5D 1%2C2%25.txt");
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[a,[%%") + encoded + QStringLiteral(u"]]]"));
    // Building the table reads "memo" out of the file behind the encoded marker.
    ASSERT_TRUE(f.MakeTableSource());
    EXPECT_TRUE(f.RB1.text().contains(QStringLiteral(u"<th>a</th>\r\n<th>memo</th>")))
        << f.RB1.text().toStdString();
    files.openPath = text;
    f.RB3.setText(QStringLiteral(u"[[]]"));
    f.RB3.setSelStart(2);
    // Double-click 6 inserts the same encoded text marker, while 5 inserts images.
    f.Text_DblClick(6);
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[[%%") + encoded + QStringLiteral(u"]]]"));
}

TEST_F(CellDataCommands, DoubleClickExtensionRules)
{
    f.RB3.setText(QStringLiteral(u"[[x]]"));
    f.RB3.setSelStart(2);
    // The uppercase .JPG is still an image. Its tag goes in before the selected "x" rather than
    // over it.
    f.RB3.setSelLength(1); // a selection is not replaced
    files.openPath = writeFile(QStringLiteral(u"P.JPG"), "x");
    f.Text_DblClick(5);
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[<img src=\"P.JPG\" alt=\"image\">x]]"));
    // The dot in "v1.0" is not taken as the file's extension, so the file is inserted as a text
    // marker.
    QDir(dir.path()).mkdir(QStringLiteral(u"v1.0"));
    const QString plain = writeFile(QStringLiteral(u"v1.0/readme"), "r");
    files.openPath = plain;
    f.RB3.setText(QStringLiteral(u"[[]]"));
    f.RB3.setSelStart(2);
    f.Text_DblClick(6);
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[[%") + plain + QStringLiteral(u"]]]"));
}

TEST_F(CellDataCommands, BlanksRemovedUnderMerges)
{
    f.BuildRowTemplate(); // 3 x 4, "$"
    // A 2x2 merge at the first cell. The other three cells under it are emptied, the first keeps
    // its blanks, the third row is untouched and text after the rows stays as it was.
    f.cellSpans.set(0, 0, QStringLiteral(u"2,2"));
    f.RB3.setText(f.RB3.text() + QStringLiteral(u"$ extra $ more "));
    f.RemoveBlanksInFields();
    const QStringList lines = f.RB3.text().split(QStringLiteral(u"\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral(u"[[     $$     $     ]]"));
    EXPECT_EQ(lines[1], QStringLiteral(u"[[$$     $     ]]"));
    EXPECT_EQ(lines[2], QStringLiteral(u"[[     $     $     $     ]]"));
    EXPECT_EQ(lines[3], QString(25, u' ') + QStringLiteral(u"$ extra $ more "));
}

// A merge set over a one-cell block rewrites the cell data as it was, caret and all: the letters
// typed after it are still undone on their own.
TEST_F(CellDataCommands, UndoAfterAMergeThatRemovedNoBlanksKeepsTheWordTypedBefore)
{
    f.BuildRowTemplate();
    const QString blank = f.RB3.text();
    // The undo history is cleared so only the typed letters and the merge are undone. "c" lands
    // after "ab", which shows the caret was kept. The first undo removes "c" alone and the second
    // removes "ab" together.
    f.RB3.clearUndo();
    f.RB3.setSelStart(2);
    f.RB3.userTyped(QStringLiteral(u"a"));
    f.RB3.userTyped(QStringLiteral(u"b"));
    f.Command6(0).userClicked();
    ASSERT_EQ(f.cellSpans.get(0, 0), QStringLiteral(u"1,1"));
    f.RB3.userTyped(QStringLiteral(u"c"));
    ASSERT_EQ(f.RB3.text(), QStringLiteral(u"[[abc") + blank.mid(2));
    f.med11.userClicked();
    EXPECT_EQ(f.RB3.text(), QStringLiteral(u"[[ab") + blank.mid(2));
    f.med11.userClicked();
    EXPECT_EQ(f.RB3.text(), blank);
}

TEST_F(CellDataCommands, RightButtonOverTheCellDataPopsUpTheSourceMenu)
{
    // Button 1 pops up nothing and button 2 pops up med.
    f.RB3.userMouseDown(1);
    EXPECT_EQ(f.lastPopup(), nullptr);
    f.RB3.userMouseDown(2);
    EXPECT_EQ(f.lastPopup(), &f.med);
}

// The right button over the box that lies on the cell data pops up the same menu, with the cell
// data switched off while it is open; other buttons and the other box pop up nothing.
TEST_F(CellDataCommands, RightButtonOverTheBoxOnTheCellDataPopsUpTheSourceMenu)
{
    QString log;
    // The hook logs the menu's name and whether RB3 was enabled while the menu was up. The log
    // stays empty for buttons 1 and 4 over Text(6) and for button 2 over Text(5).
    f.showPopup = [&](MenuItem &menu) {
        log += menu.name() +
               (f.RB3.enabled() ? QStringLiteral(u"(RB3 on);") : QStringLiteral(u"(RB3 off);"));
    };
    f.Text(6).userMouseDown(1);
    f.Text(5).userMouseDown(2);
    f.Text(6).userMouseDown(4);
    EXPECT_EQ(log, QString());
    f.Text(6).userMouseDown(2);
    EXPECT_EQ(log, QStringLiteral(u"med(RB3 off);"));
    EXPECT_TRUE(f.RB3.enabled());
    // Calling the handler directly behaves the same, and RB3 is enabled again afterwards.
    f.Text_MouseDown(6, 2);
    EXPECT_EQ(log, QStringLiteral(u"med(RB3 off);med(RB3 off);"));
    EXPECT_TRUE(f.RB3.enabled());
}

TEST_F(CellDataCommands, MenuItemsActOnlyOnTheSettingsPage)
{
    EXPECT_EQ(f.mm2(4).caption(), QStringLiteral(u"テキストボックスの拡大"));
    f.mm2(4).userClicked();
    EXPECT_EQ(f.mm2(4).caption(), QStringLiteral(u"テキストボックスの縮小"));
    f.mm2(4).userClicked();
    EXPECT_EQ(f.mm2(4).caption(), QStringLiteral(u"テキストボックスの拡大"));
    // With framesub(17) hidden, the size toggle keeps its caption and mm2(1) asks for no file.
    f.framesub(17).setVisible(false);
    f.mm2(4).userClicked();
    f.mm2(1).userClicked();
    EXPECT_EQ(f.mm2(4).caption(), QStringLiteral(u"テキストボックスの拡大"));
    EXPECT_TRUE(files.requests.empty());
}

} // namespace
