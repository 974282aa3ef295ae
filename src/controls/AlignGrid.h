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

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetRowCount(int rows);
    // Widths and heights are of the cell without its grid line, which Qt counts in.
    static constexpr int kGridLineWidth = 1;
    void SetColWidth(int column, int width);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    void SetFixed(int columns, int rows);

    // A column colour takes precedence over a row colour; both only colour the cells
    // outside the fixed rows and columns.
    void SetColumnColor(int column, const QColor& color);
    void SetRowColor(int row, const QColor& color);
    QColor CellColor(int column, int row) const;

    void SetSelectionColors(const QColor& background, const QColor& text);
    // Selects the single cell.
    void SelectCell(int column, int row);
    QPoint SelectedCell() const; // (column, row), or (-1, -1)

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
