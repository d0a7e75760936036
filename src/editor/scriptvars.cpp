/*
 * Reads variable declarations out of script text and answers editing questions about that text at
 * a caret. The scan finds each "var", cuts its statement up to the next ";" and parses it into
 * name/type columns. VariableTable::fill puts those columns after one empty column, so they can be
 * read by index, followed through assignments (resolve) or completed by prefix. The reserved-word
 * check, the constructor lookup and the with-object lookup each work on their own from the text
 * and a caret position.
 */
#include "editor/scriptvars.h"

#include "controls/strings.h"
#include "editor/candidatetable.h"
#include "editor/sourceindex.h"

namespace editor {

// Every "var" and every space is removed before the split on commas. So "var a=1,b=new Date()"
// gives "a=1" and "b=newDate()": the first becomes {a, ""} and the second, once "new" is removed,
// {b, "Date()"}. Parsing stops at the first reserved name and keeps the columns already pushed.
VarStatement parseVarDeclaration(QString statement, const QStringList &reservedWords)
{
    VarStatement out;
    statement.remove(QStringLiteral(u"var"));
    statement.remove(u' ');
    const QStringList parts = strings::split(statement, QStringLiteral(u","));
    for (QString part : parts) {
        if (part.isEmpty())
            continue;
        if (!part.contains(QStringLiteral(u"new"))) {
            const QString name = part.section(u'=', 0, 0);
            out.columns.push_back({name, QString()});
            if (reservedWords.contains(name)) {
                out.reserved = name;
                return out;
            }
            continue;
        }
        part.remove(QStringLiteral(u"new"));
        const QStringList sides = part.split(u'=');
        // The column is pushed before the sides are checked, so a part with other than exactly one
        // "=", or with a reserved name, still leaves an empty column in place.
        out.columns.push_back({});
        if (sides.size() != 2)
            continue;
        if (reservedWords.contains(sides[0])) {
            out.reserved = sides[0];
            return out;
        }
        out.columns.back() = {sides[0], sides[1]};
    }
    return out;
}

std::vector<FoundStatement> scanVarDeclarations(QStringView text,
                                                const std::vector<qsizetype> &varPositions,
                                                const QStringList &reservedWords)
{
    std::vector<FoundStatement> out;
    // Statements share their ";" with the ones inside them: the next ";" is searched only when
    // the last one found lies before the statement.
    qsizetype semicolon = -1;
    // Positions are expected in ascending order. The first position with no ";" after it ends the
    // scan, which drops it and every later one. Example: with "var" at 0 and 10 and the only ";"
    // at 20, both statements end at 20.
    for (qsizetype position : varPositions) {
        if (semicolon < position) {
            semicolon = text.indexOf(u';', position);
            if (semicolon < 0)
                break;
        }
        out.push_back(
            {position, parseVarDeclaration(text.mid(position, semicolon - position).toString(),
                                           reservedWords)});
    }
    return out;
}

std::vector<FoundStatement> scanVarDeclarations(QStringView text, const QStringList &reservedWords)
{
    std::vector<qsizetype> positions;
    // Searching again from at + 1 finds every occurrence of "var", including those inside longer
    // words.
    for (qsizetype at = text.indexOf(u"var"); at >= 0; at = text.indexOf(u"var", at + 1))
        positions.push_back(at);
    return scanVarDeclarations(text, positions, reservedWords);
}

void VariableTable::clear()
{
    // Column 0 is always an empty column, so after fill the parsed columns start at index 1.
    m_columns.assign(1, VarColumn{});
}

void VariableTable::fill(const std::vector<FoundStatement> &statements)
{
    clear();
    for (const FoundStatement &found : statements)
        append(found.statement.columns);
}

void VariableTable::append(const std::vector<VarColumn> &columns)
{
    m_columns.insert(m_columns.end(), columns.begin(), columns.end());
}

QString VariableTable::name(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[std::size_t(column)].name
                                                         : QString();
}

QString VariableTable::type(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[std::size_t(column)].type
                                                         : QString();
}

QString VariableTable::resolve(QString name) const
{
    // Columns are walked in table order, and each match replaces the name with its type, so chains
    // are followed forward. With {a, "b"} and then {b, "Date()"}, "a" resolves to "Date()". A name
    // with no match comes back unchanged.
    for (const VarColumn &column : m_columns)
        if (column.name == name)
            name = column.type;
    return name;
}

QStringList VariableTable::namesStartingWith(const QString &word) const
{
    QStringList names;
    for (const VarColumn &column : m_columns)
        if (column.name.left(word.size()) == word)
            names.append(column.name);
    return names;
}

std::optional<ReservedWarning> checkReservedWord(QStringView text, qsizetype caret,
                                                 const QStringList &reservedWords)
{
    if (caret <= 0 || caret > text.size())
        return std::nullopt;
    // The line starts at the last "\r\n" before the caret, so a caret on the first line never
    // warns. The line keeps that "\r\n" at its front, and lineStart is reported as the warning's
    // position.
    const qsizetype lineStart = text.first(caret).lastIndexOf(u"\r\n");
    if (lineStart < 0)
        return std::nullopt;
    const QString line = text.mid(lineStart, caret - lineStart).toString();
    const QString typed = strings::trim(QString(line).remove(QStringLiteral(u"\r\n")));
    if (typed.isEmpty())
        return std::nullopt;
    // A line holding "=" is checked as an assignment: the text before the first "=" must not be an
    // exact reserved word.
    if (typed.contains(u'=')) {
        const QString name = typed.left(typed.indexOf(u'='));
        if (reservedWords.contains(name))
            return ReservedWarning{QStringLiteral(u"予約文字は使用できません"), lineStart, name};
        return std::nullopt;
    }
    // Otherwise the check waits for a space, "(" or "{" to end the word. The word is what follows
    // the last space, ";" or tab before that character. It warns when the word equals a reserved
    // word only when case is ignored, e.g. "Function" against "function".
    const QChar last = text.at(caret - 1);
    if (last != u' ' && last != u'(' && last != u'{')
        return std::nullopt;
    const QString before = line.chopped(1);
    qsizetype cut = -1;
    for (QChar c : {QChar(u' '), QChar(u';'), QChar(u'\t')})
        cut = std::max(cut, before.lastIndexOf(c));
    const QString word = before.mid(cut + 1);
    for (const QString &reserved : reservedWords) {
        if (reserved != word &&
            (reserved.toUpper() == word.toUpper() || reserved.toLower() == word.toLower()))
            return ReservedWarning{QStringLiteral(u"予約文字ではありません。"), lineStart, word};
    }
    return std::nullopt;
}

QString constructorType(QStringView text, qsizetype caret, QString &member)
{
    static const char16_t *const constructors[] = {u"Image()",  u"Date()",    u"Function",
                                                   u"Object()", u"Boolian()", u"Number()",
                                                   u"RegExp",   u"Array()"};
    const qsizetype c = std::clamp<qsizetype>(caret, 0, text.size());
    for (const char16_t *constructor : constructors) {
        const QStringView e(constructor);
        // The character just before the caret is skipped. With "new Date()." and the caret after
        // the ".", c = 11 and start = 11 - 1 - 6 = 4, so "Date()" is matched and returned.
        const qsizetype start = c - 1 - e.size();
        if (start >= 0 && text.mid(start, e.size()) == e)
            return e.toString();
    }
    const qsizetype dot = text.first(c).lastIndexOf(u'.') + 1; // 1-based, 0 for none
    // member is only set when something follows the last dot; otherwise its incoming value decides
    // end.
    if (dot != c) {
        member = text.mid(dot, c - dot).toString();
        if (member.endsWith(u')'))
            member.chop(1);
    }
    const qsizetype end = c - member.size(); // 1-based position of the dot
    // The nearest delimiter among the first end - 1 characters (1-based position, 0 for none).
    const qsizetype start =
        lastWordDelimiter(text.first(std::clamp<qsizetype>(end - 1, 0, text.size()))) + 1;
    // For "x = obj.foo" with the caret at 11, dot is 8 and member is "foo", so end is 8. If the
    // delimiter found is the space at index 3, start is 4 and the result is the 3 characters
    // "obj".
    if (end - start - 1 <= 0)
        return QString();
    return text.mid(start, end - start - 1).toString().remove(u'\n');
}

QString findWithObject(QStringView text, qsizetype lastBrace, qsizetype lastWith)
{
    // A "}" after the last "with" means that with-block has already closed.
    if (lastBrace >= 0 && lastBrace > lastWith)
        return QString();
    if (lastWith < 0)
        return QString();
    const qsizetype open = text.indexOf(u'(', lastWith);
    if (open < 0)
        return QString();
    const qsizetype close = text.indexOf(u')', open);
    if (close < 0)
        return QString();
    const QStringView inside = text.mid(open + 1, close - open - 1);
    // Only the last dotted segment inside the parentheses is returned: "with (document.forms)"
    // gives "forms".
    return inside.mid(inside.lastIndexOf(u'.') + 1).toString();
}

QString findWithObject(QStringView text, qsizetype caret)
{
    // Only the text before the caret is searched for the "}" and the "with"; the parentheses may
    // lie after the caret.
    const QStringView before = text.first(std::clamp<qsizetype>(caret, 0, text.size()));
    return findWithObject(text, before.lastIndexOf(u'}'), before.lastIndexOf(u"with"));
}

} // namespace editor
