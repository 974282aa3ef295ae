/*
 * Draws a table of strings whose first columns and rows look like headings, and gives its cells
 * names for a screen reader. Text comes in through setCell, which also feeds the hidden Qt
 * headers; the delegate paints from the items, the fixed counts and the colour tables. A screen
 * reader reaches the names through the item classes, which ask the grid when they are read. The
 * fixed counts steer painting, naming and keyboard movement alike, so setFixed belongs before the
 * headings are filled in. The grid's own calls take column then row, Qt's take row then column.
 */
#include "AlignGrid.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace quorbel {
namespace {

// Room for the text: the cell less its heading edges and two pixels of air on each side.
constexpr int kTextInset = 3;

// A cell 70 pixels wide leaves 64 for the text. A cell under 6 pixels gives a negative room, which
// Condensed answers with the font unchanged.
int TextRoom(const QRect& cell) {
    return cell.width() - 2 * kTextInset;
}

bool Fits(const QFont& font, const QString& text, int room) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

// The same font narrowed just enough for the text to fit, as the column widths are fixed.
QFont Condensed(QFont font, const QString& text, int room) {
    const int width = QFontMetrics(font).horizontalAdvance(text);
    if (width <= room || room <= 0)
        return font;
    // The first guess is the plain proportion: a text of 80 pixels in a room of 60 starts at 75
    // percent. Glyph widths need not shrink in exact proportion, so the loop goes down a percent
    // at a time until the measured text fits. The floor of 1 is the least stretch QFont takes; if
    // even that is too wide, the font comes back at 1.
    for (int stretch = std::max(1, 100 * room / width); stretch >= 1; --stretch) {
        font.setStretch(stretch);
        if (Fits(font, text, room))
            break;
    }
    return font;
}

} // namespace

// Draws the fixed cells raised like headings and the selected cell in its colours.
class TStringAlignGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(TStringAlignGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int column = index.column();
        const int row = index.row();
        const bool fixed = column < grid_->fixedCols_ || row < grid_->fixedRows_;
        const bool selected = option.state & QStyle::State_Selected;
        QColor background = fixed ? grid_->fixedColor_ : grid_->cellColor(column, row);
        QColor text = grid_->palette().color(QPalette::Text);
        // A click can select a heading cell too; it keeps its heading look all the same.
        if (selected && !fixed) {
            background = grid_->selectedBackground_;
            text = grid_->selectedText_;
        }
        // The view paints its other cells with the same painter, so the pen and font set here must
        // not outlast this cell.
        painter->save();
        painter->fillRect(option.rect, background);
        if (fixed) {
            // A light upper-left and a dark lower-right edge, like a heading.
            const QRect r = option.rect.adjusted(0, 0, -1, -1);
            painter->setPen(Qt::white);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.topLeft(), r.bottomLeft());
            painter->setPen(grid_->palette().color(QPalette::Dark));
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            painter->drawLine(r.topRight(), r.bottomRight());
        }
        painter->setPen(text);
        QString shown = index.data().toString();
        QFont font = option.font;
        const int room = TextRoom(option.rect);
        // Dropping the blanks comes first, so the font is narrowed only as far as the bare text
        // needs, and not at all if that fits.
        if (!Fits(font, shown, room)) {
            // Leading blanks only set a text off in a cell wide enough for it.
            shown = shown.trimmed();
            font = Condensed(font, shown, room);
        }
        painter->setFont(font);
        painter->drawText(option.rect, Qt::AlignCenter, shown);
        painter->restore();
    }

    // A text drawn condensed shows in full as the cell's tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        // This is the test paint makes first, on the text with its blanks, so a text that only
        // lost its blanks there gets a tip as well.
        if (event->type() == QEvent::ToolTip) {
            const QString shown = index.data().toString();
            if (!Fits(option.font, shown, TextRoom(option.rect))) {
                QToolTip::showText(event->globalPos(), shown, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    TStringAlignGrid* grid_;
};

// A cell that names itself for a screen reader by its headings.
class TStringAlignGrid::Cell : public QTableWidgetItem {
public:
    QVariant data(int role) const override {
        // An item not placed in a table has no grid to ask and falls through to the plain item's
        // answer.
        if (role == Qt::AccessibleTextRole)
            if (const auto* grid = qobject_cast<const TStringAlignGrid*>(tableWidget()))
                return grid->accessibleCellName(column(), row());
        return QTableWidgetItem::data(role);
    }
    // The base class's clone would give a plain item, which has lost the name.
    QTableWidgetItem* clone() const override { return new Cell(*this); }
};

// A hidden header's section, which reads as the heading's name text.
class TStringAlignGrid::Heading : public QTableWidgetItem {
public:
    // A header item is not one of the table's cells and cannot ask for its row and column, so it
    // keeps those of the heading cell it stands for.
    Heading(const TStringAlignGrid* grid, int column, int row)
        : grid_(grid), column_(column), row_(row) {}
    // The text is looked up at each reading, not copied, so it follows later changes to the cell
    // and to the name texts.
    QVariant data(int role) const override {
        if (role == Qt::DisplayRole)
            return grid_->nameText(column_, row_);
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem* clone() const override { return new Heading(*this); }

private:
    const TStringAlignGrid* grid_;
    int column_;
    int row_;
};

TStringAlignGrid::TStringAlignGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(parent), fixedColor_(palette().color(QPalette::Button)) {
    // Hidden before the cells exist, so that no heading is measured for them.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Columns come before rows, because setRowCount fills the new rows only across the columns
    // that exist by then.
    setColumnCount(columns);
    setRowCount(rows); // with a cell in each place
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Neither Tab nor a click brings the focus here until the owner sets another policy.
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // A view does not take ownership of its delegate; the grid deletes this one as its parent.
    setItemDelegate(new Delegate(this));
    // Tab leaves the grid; the arrows move inside it.
    setTabKeyNavigation(false);
}

QTableWidgetItem* TStringAlignGrid::MakeCell() const {
    return new Cell;
}

QString TStringAlignGrid::cell(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void TStringAlignGrid::setCell(int column, int row, const QString& text) {
    QTableWidgetItem* cell = item(row, column);
    // A place can lack an item, as in a column added after its rows, so one is made when first
    // needed.
    if (!cell) {
        cell = MakeCell();
        setItem(row, column, cell);
    }
    cell->setText(text);
    // The headers are hidden; they carry the headings for a screen reader. A new item tells
    // it that the heading changed.
    if (row < fixedRows_ && column >= fixedCols_)
        setHorizontalHeaderItem(column, new Heading(this, column, row));
    // With one fixed column and one fixed row, column 3 of row 0 names column header 3, and column
    // 0 of row 2 names row header 2. The corner cell meets neither test; its headers come from
    // setHeadingNames.
    if (column < fixedCols_ && row >= fixedRows_)
        setVerticalHeaderItem(row, new Heading(this, column, row));
}

// The base method is not virtual, so a call through a QTableWidget pointer adds rows without
// items. Going from 3 rows to 5 fills rows 3 and 4; when the count shrinks the loop does nothing.
void TStringAlignGrid::setRowCount(int rows) {
    const int before = rowCount();
    QTableWidget::setRowCount(rows);
    for (int r = before; r < rows; ++r)
        for (int c = 0; c < columnCount(); ++c)
            setItem(r, c, MakeCell());
}

void TStringAlignGrid::setColWidth(int column, int width) {
    setColumnWidth(column, width + kGridLineWidth);
}

void TStringAlignGrid::setDefaultColWidth(int width) {
    // A header holds its sections to a minimum size, so that is lowered before a narrow width is
    // asked for.
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(width + kGridLineWidth);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < columnCount(); ++c)
        setColWidth(c, width);
}

void TStringAlignGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setMinimumSectionSize(1);
    // Rows added later take this height too.
    verticalHeader()->setDefaultSectionSize(height + kGridLineWidth);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Header items already made are not redone here. A heading set while the counts were still 0 was
// taken for an ordinary cell and has given its header no name, so it must be set again after this
// call.
void TStringAlignGrid::setFixed(int columns, int rows) {
    fixedCols_ = columns;
    fixedRows_ = rows;
    viewport()->update();
}

void TStringAlignGrid::setColumnColor(int column, const QColor& color) {
    columnColors_[column] = color;
    viewport()->update();
}

void TStringAlignGrid::setRowColor(int row, const QColor& color) {
    rowColors_[row] = color;
    viewport()->update();
}

QColor TStringAlignGrid::cellColor(int column, int row) const {
    if (column < fixedCols_ || row < fixedRows_)
        return fixedColor_;
    // If column 2 and row 5 both have a colour, the cell where they meet shows that of column 2.
    if (columnColors_.contains(column))
        return columnColors_.value(column);
    if (rowColors_.contains(row))
        return rowColors_.value(row);
    return palette().color(QPalette::Base);
}

void TStringAlignGrid::setSelectionColors(const QColor& background, const QColor& text) {
    selectedBackground_ = background;
    selectedText_ = text;
    viewport()->update();
}

void TStringAlignGrid::setCellNamePattern(const QString& pattern) {
    cellNamePattern_ = pattern;
}

QString TStringAlignGrid::accessibleCellName(int column, int row) const {
    const QString text = nameText(column, row);
    if (column < fixedCols_ || row < fixedRows_ || cellNamePattern_.isEmpty())
        return text;
    // The headings are read from column 0 and row 0, even when more are fixed. With the pattern
    // "%1 at %2", a row heading "20 years", a column heading "5%" and the text "660", the name is
    // "20 years at 5%: 660". Both go in with a single arg call, so a percent sign and digit inside
    // the first heading is not taken for a place to fill.
    const QString name = cellNamePattern_.arg(nameText(0, row), nameText(column, 0));
    return text.isEmpty() ? name : name + QStringLiteral(": ") + text;
}

void TStringAlignGrid::setNameTexts(NameTexts texts) {
    nameTexts_ = std::move(texts);
}

QString TStringAlignGrid::nameText(int column, int row) const {
    if (nameTexts_) {
        const QString text = nameTexts_(column, row);
        // Only a null text falls back to the cell; an empty one that is not null is the owner's
        // answer and stands.
        if (!text.isNull())
            return text;
    }
    return cell(column, row).trimmed();
}

// setCell gives these sections no heading, so they get plain items with a fixed text. Each section
// needs an item of its own, since the table takes ownership of it. The loops run over the fixed
// counts as they are now, so setFixed must have been called.
void TStringAlignGrid::setHeadingNames(const QString& column, const QString& row) {
    for (int c = 0; c < fixedCols_; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(column));
    for (int r = 0; r < fixedRows_; ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(row));
}

void TStringAlignGrid::selectCell(int column, int row) {
    clearSelection();
    // The cell also becomes the current one, from which the arrow keys move on.
    setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

QPoint TStringAlignGrid::selectedCell() const {
    // Only places that hold an item are listed, so a selected place without one reads as no
    // selection.
    const QList<QTableWidgetItem*> selected = selectedItems();
    if (selected.size() != 1)
        return {-1, -1};
    return {selected.front()->column(), selected.front()->row()};
}

QModelIndex TStringAlignGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex index = QTableWidget::moveCursor(action, modifiers);
    // An invalid index has row and column -1, which the limits below would turn into a real cell.
    if (!index.isValid())
        return index;
    // With one fixed column, Left from column 1 leads to column 0 and is brought back to 1, so the
    // selection stays put.
    return model()->index(std::max(index.row(), fixedRows_), std::max(index.column(), fixedCols_));
}

void TStringAlignGrid::changeEvent(QEvent* event) {
    // The headings are drawn in the face colour of the palette the grid is given.
    if (event->type() == QEvent::PaletteChange)
        fixedColor_ = palette().color(QPalette::Button);
    QTableWidget::changeEvent(event);
}

void TStringAlignGrid::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Qt tells of the table itself once this event is handled; the cell's news comes after.
    QMetaObject::invokeMethod(this, &TStringAlignGrid::AnnounceCurrentCell, Qt::QueuedConnection);
}

void TStringAlignGrid::AnnounceCurrentCell() {
    // This runs from the event queue, so the focus or the current cell may be gone by now. When no
    // assistive tool is listening, no accessible objects are made.
    if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* cell =
        table && table->tableInterface()
            ? table->tableInterface()->cellAt(currentIndex().row(), currentIndex().column())
            : nullptr;
    if (!cell)
        return;
    // Qt's accessibility code owns the cell's interface, so it is not deleted here.
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TStringAlignGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // Shift+F10 asks for the pop-up menu as the Menu key does, at the current cell.
        const QPoint cell = visualRect(currentIndex()).center();
        // visualRect works in the viewport's coordinates, while the event goes to the grid itself,
        // so the point is mapped to the grid as well as to the screen.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, viewport()->mapTo(this, cell),
                                  viewport()->mapToGlobal(cell), event->modifiers());
        QCoreApplication::sendEvent(this, &menuKey);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QPoint selected = selectedCell();
        // With nothing selected the answer is (-1, -1), which fails even when no cells are fixed.
        // Enter then goes on to the base class, as it does on a heading.
        if (selected.x() >= fixedCols_ && selected.y() >= fixedRows_) {
            emit cellChosen(selected.x(), selected.y());
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void TStringAlignGrid::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the selection; a right click just opens the pop-up menu.
    if (event->button() == Qt::LeftButton)
        QTableWidget::mousePressEvent(event);
}

void TStringAlignGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    // Only the place of release counts: a heading cell emits the signal too, the empty space past
    // the last cell does not. The base class goes first, so its own handling is done when the
    // owner hears of the click.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit clicked();
}

} // namespace quorbel
