#pragma once
#include <QColor>
#include <QHash>
#include <QTableWidget>

#include <functional>

namespace quorbel {

// A grid of display strings with fixed heading rows and columns drawn as headings,
// background colours per column and per row for the other cells, centred text, and a
// selected cell drawn in colours of its own.
class TStringAlignGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringAlignGrid(int columns, int rows, QWidget* parent = nullptr);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    // Also fills the new rows with empty cells.
    void setRowCount(int rows);
    // Widths and heights are of the cell without its grid line, which Qt counts in.
    static constexpr int kGridLineWidth = 1;
    void setColWidth(int column, int width);
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);

    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setFixed(int columns, int rows);

    // A column colour takes precedence over a row colour; both only colour the cells
    // outside the fixed rows and columns.
    void setColumnColor(int column, const QColor& color);
    void setRowColor(int row, const QColor& color);
    QColor cellColor(int column, int row) const;

    void setSelectionColors(const QColor& background, const QColor& text);

    // What a screen reader hears for a cell outside the headings: the pattern with %1 the
    // row's heading and %2 the column's, then the cell's text. The headings are also the
    // table's row and column headers.
    void setCellNamePattern(const QString& pattern);
    QString accessibleCellName(int column, int row) const;
    // The texts those names are made of, by column and row, from the values the owner shows;
    // where it gives a null text (it has none), the cell's own text without its blanks.
    using NameTexts = std::function<QString(int column, int row)>;
    void setNameTexts(NameTexts texts);
    QString nameText(int column, int row) const;
    // What the headers of the fixed column and row read, where Qt would number them: the
    // corner and the headings then read as, say, the loan and the rate they stand for.
    void setHeadingNames(const QString& column, const QString& row);
    // Selects the single cell.
    void selectCell(int column, int row);
    QPoint selectedCell() const; // (column, row), or (-1, -1)

signals:
    // A click anywhere on the cells.
    void clicked();
    // Enter on the selected cell outside the headings.
    void cellChosen(int column, int row);

protected:
    // The keyboard moves the selection over the cells outside the headings only.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;
    // A screen reader hears the selected cell as the keyboard arrives, not just the table.
    void focusInEvent(QFocusEvent* event) override;
    // Enter chooses the selected cell; Shift+F10 opens the pop-up menu at it.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Delegate;
    class Cell;
    class Heading;
    void Recolour();
    void AnnounceCurrentCell();
    QTableWidgetItem* MakeCell() const;

    int fixedCols_ = 0;
    int fixedRows_ = 0;
    QHash<int, QColor> columnColors_;
    QHash<int, QColor> rowColors_;
    QColor fixedColor_;
    QColor selectedBackground_ = Qt::yellow;
    QColor selectedText_ = Qt::red;
    QString cellNamePattern_;
    NameTexts nameTexts_;
};

} // namespace quorbel
