#pragma once
#include <QColor>
#include <QHash>
#include <QTableWidget>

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
    // Selects the single cell.
    void selectCell(int column, int row);
    QPoint selectedCell() const; // (column, row), or (-1, -1)

signals:
    // A click anywhere on the cells.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Delegate;
    void Recolour();

    int fixedCols_ = 0;
    int fixedRows_ = 0;
    QHash<int, QColor> columnColors_;
    QHash<int, QColor> rowColors_;
    QColor fixedColor_;
    QColor selectedBackground_ = Qt::yellow;
    QColor selectedText_ = Qt::red;
};

} // namespace quorbel
