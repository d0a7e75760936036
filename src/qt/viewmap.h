#pragma once

#include "controls/richtextbox.h"

#include <QTextBlock>

class QTextDocument;

// Where the control's text stands in a rich-text view's document, and the selection the user made.
//
// The document holds lines first.. of the control's text (all of them for a text held whole), one
// block a line, and the block of a long line holds only its columns [from, to) (SlicedLine). The
// control counts CR and LF as one position each where a block ends in one paragraph separator. A
// place of the control's text is held when its line is in the window and its column among those
// its block holds; the widget can show any other place only at the nearest place held.
//
// The selection is kept in the control's positions, its anchor first: the anchor may lie wherever
// the user left it, far outside what the document holds, while the widget's cursor stands for it at
// the nearest place held. What the widget's cursor does is read back through read(), which keeps
// such an anchor for as long as what the user does keeps it.
class ViewMap
{
public:
    explicit ViewMap(const RichTextBox &box) : m_box(box) {}
    // The document the view shows, set once.
    void setDocument(const QTextDocument *document) { m_document = document; }

    // The document now holds lines first.. of the control's text; `windowed` when that is not all.
    void setWindow(int first, bool windowed);
    // Lines were put in (a positive count) or taken out before the window.
    void moveWindow(int lines) { m_first += lines; }
    int firstLine() const { return m_first; }
    bool windowed() const { return m_windowed; }
    // One past the last line held.
    int endLine() const;
    bool holdsLine(int line) const { return line >= m_first && line < endLine(); }
    int lineOf(const QTextBlock &block) const { return m_first + block.blockNumber(); }
    // The block of a line; invalid for a line outside the window.
    QTextBlock blockOf(int line) const;
    // The position of a block's first character.
    qsizetype startOf(const QTextBlock &block) const;
    qsizetype windowStart() const { return m_box.lineStart(m_first); }
    qsizetype windowEnd() const;

    // The position of a place in the document.
    qsizetype toModel(int qtPosition) const;
    // The place of a position: the nearest place held for one outside the window or outside the
    // columns its line's block holds; a position between CR and LF is the end of its line.
    int toQt(qsizetype position) const;
    bool holds(qsizetype position) const { return toModel(toQt(position)) == position; }

    qsizetype anchor() const { return m_anchor; }
    qsizetype caret() const { return m_caret; }
    void select(qsizetype anchor, qsizetype caret);
    // Takes the control's selection [start, end): the one held already keeps its direction.
    void follow(qsizetype start, qsizetype end);

    // Where the widget's cursor is to stand to show the selection, remembered as shown.
    struct Places
    {
        int anchor;
        int caret;
    };
    Places show();
    // The document was made anew: nothing the widget shows stands for the selection any more.
    void forgetShown() { m_shown = {-1, -1}; }
    // The selection the widget's cursor stands for, after the user did something with it. A
    // cursor where it was shown stands for the selection itself; an anchor where it was shown
    // stands for the selection's anchor, wherever that lies, when what the user did keeps the
    // anchor (a key that selects, a click with Shift, a drag). Any other place stands for itself.
    struct Selection
    {
        qsizetype anchor;
        qsizetype caret;
    };
    Selection read(Places cursor, bool keepsAnchor) const;
    // The widget's cursor stands there now, read.
    void seen(Places cursor) { m_shown = cursor; }

private:
    const RichTextBox &m_box;
    const QTextDocument *m_document = nullptr;
    int m_first = 0;
    bool m_windowed = false;
    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
    Places m_shown{-1, -1};
};
