/*
 * Lays out banded reports in design units and sends the result to a printer or a PDF file. LayOut
 * is the common path: it asks the report's handlers for data, places the bands and paints through
 * a PageTarget, which either records each page as a picture or draws straight into a PDF. Recorded
 * pages are replayed later by DrawPage at the scale of the device. ReportProgress is stepped
 * between bands or printed pages and carries a Cancel back as false, which stops the work.
 */
#include "ReportEngine.h"

#include "BuildSettings.h"
#include "Fonts.h"
#include "PaperHelper.h"
#include "Parts.h"
#include "PrintPart.h"
#include "RegionalState.h"
#include "WholeFile.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <variant>

namespace quorbel {
namespace {

// Translations are looked up by the complete source text, so each subject has its own full
// message, and changing a word here also needs the translation catalogues changed. Subjects other
// than the schedule and the comparison get the chart's wording.
QString NoPrinter(TQRSubject subject) {
    if (subject == TQRSubject::Schedule)
        return QCoreApplication::translate(
            "ReportEngine",
            "No printer is set up on this computer, so the schedule cannot be "
            "printed.\nUse the PDF button to save the schedule as a PDF file instead.");
    if (subject == TQRSubject::Comparison)
        return QCoreApplication::translate(
            "ReportEngine",
            "No printer is set up on this computer, so the comparison cannot be "
            "printed.\nUse the PDF button to save the comparison as a PDF file instead.");
    return QCoreApplication::translate(
        "ReportEngine", "No printer is set up on this computer, so the chart cannot be printed.\n"
                        "Use the PDF button to save the chart as a PDF file instead.");
}

// The printer's name is inserted after translation, because the lookup needs the text with its %1
// still in place.
QString PrinterRefused(const QString& printer, TQRSubject subject) {
    if (subject == TQRSubject::Schedule)
        return QCoreApplication::translate(
                   "ReportEngine", "The printer \"%1\" did not accept the schedule.\n"
                                   "Use the PDF button to save the schedule as a PDF file instead.")
            .arg(printer);
    if (subject == TQRSubject::Comparison)
        return QCoreApplication::translate(
                   "ReportEngine",
                   "The printer \"%1\" did not accept the comparison.\n"
                   "Use the PDF button to save the comparison as a PDF file instead.")
            .arg(printer);
    return QCoreApplication::translate(
               "ReportEngine", "The printer \"%1\" did not accept the chart.\n"
                               "Use the PDF button to save the chart as a PDF file instead.")
        .arg(printer);
}

// Milliseconds before a progress window appears. It is read when the window is created, so a
// change affects only later windows; zero or less shows them at once.
int progressDelay = 200;

constexpr double kPointsPerInch = 72.0;

// At 96 design units per inch the factor is 96 / 72, so a Letter sheet of 612 by 792 points
// becomes 816 by 1056 units.
QRectF PointsToDesign(const QRectF& points) {
    const double f = kDesignDpi / kPointsPerInch;
    return {points.x() * f, points.y() * f, points.width() * f, points.height() * f};
}

// An entry point of the print part, loaded on first use.
template <typename Entry> Entry PrintPart(const char* entry) {
    // The name alone selects the function and nothing here checks its type, so `Entry` has to be
    // the pointer type declared beside that name in PrintPart.h.
    return parts::Load<Entry>(print_part::kFileName, entry);
}

// The paper the helper found, as the print part would have made it: a standard size by its
// id, any other by its size.
ReportPaper HelperPaper(const paper_helper::Paper& paper) {
    // An id that stands for no standard size, such as Custom, gives an invalid QPageSize, and the
    // measured width and height are used instead. ExactMatch keeps Qt from replacing those with a
    // standard size that is merely close.
    const QPageSize standard(static_cast<QPageSize::PageSizeId>(paper.pageSizeId));
    const QPageSize pageSize = standard.isValid()
                                   ? standard
                                   : QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point,
                                               QString(), QPageSize::ExactMatch);
    return {pageSize, PointsToDesign({paper.printableLeft, paper.printableTop, paper.printableWidth,
                                      paper.printableHeight})};
}

// The default printer's paper, if there is a printer: the helper's answer when the program
// asked it, otherwise, or when the helper failed, the print part's.
std::optional<ReportPaper> PrinterPaper() {
    // Three cases: a paper is used as it is, a definite "no printer" ends the search, and any
    // other answer falls through to the print part, as does having no answer.
    if (const std::optional<paper_helper::Answer> answer = paper_helper::TakeAnswer()) {
        if (const auto* paper = std::get_if<paper_helper::Paper>(&*answer))
            return HelperPaper(*paper);
        if (std::holds_alternative<paper_helper::NoPrinter>(*answer))
            return std::nullopt;
    }
    QPageSize pageSize;
    QRectF printable;
    if (!PrintPart<print_part::PaperEntry>(print_part::kPaperEntry)(pageSize, printable))
        return std::nullopt;
    return ReportPaper{pageSize, PointsToDesign(printable)};
}

// Only the US imperial system selects Letter; the UK imperial system gets A4 like the metric ones.
QPageSize LocalePageSize() {
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

// Writes a PDF file on `pageSize` whose pages `draw` paints, one design unit `scale` device
// units; raises EFileError naming the file when it cannot be written.
void WritePdfFile(const QString& fileName, const QPageSize& pageSize, const QString& title,
                  const std::function<void(QPdfWriter&, QPainter&, double scale)>& draw) {
    WholeFile file(fileName);
    // Builds the exception without throwing it, so that opening, painting and committing can
    // report their different reasons in the same form.
    const auto cannotCreate = [&](const QString& reason) {
        return EFileError(QCoreApplication::translate("ReportEngine", "Cannot create file %1: %2")
                              .arg(fileName, reason)
                              .toStdString());
    };
    if (!file.open())
        throw cannotCreate(file.reason());
    {
        // The inner block destroys the painter and the writer before commit, so nothing can still
        // write to the device when the file is completed.
        QPdfWriter writer(&file.device());
        writer.setPageSize(pageSize);
        // The layout already keeps to the printable area it was given; margins from the writer
        // would shift and shrink the pages a second time.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QString::fromUtf8(build::ProductTitle));
        QPainter painter;
        if (!painter.begin(&writer))
            throw cannotCreate(file.device().errorString());
        draw(writer, painter, writer.resolution() / kDesignDpi);
        painter.end();
    }
    if (!file.commit())
        throw cannotCreate(file.reason());
}

} // namespace

// Where LayOut paints its pages: a page begins and ends in it.
struct TQuickReport::PageTarget {
    std::function<QPainter&()> begin;
    std::function<void()> end;
};

// The progress window while pages are made or printed. Between bands it lets pending
// events through so that its Cancel button can be pressed; without widgets (the command
// line) there is no window and nothing to cancel.
class ReportProgress {
public:
    // A `pages` of 0 means the number of steps is unknown: the range 0 to 0 makes Qt show a busy
    // bar instead of a percentage.
    ReportProgress(const QString& title, const QString& text, int pages, bool visible) {
        if (!visible || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        dialog_ = std::make_unique<QProgressDialog>();
        dialog_->setWindowTitle(title);
        dialog_->setLabelText(text);
        dialog_->setCancelButtonText(QCoreApplication::translate("ReportEngine", "Cancel"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        // Reaching the last step would otherwise reset or hide the dialog while work is still
        // going on; it goes away when this object is destroyed.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setRange(0, pages);
        dialog_->setMinimumDuration(progressDelay);
        if (progressDelay <= 0)
            dialog_->show();
        dialog_->setValue(0);
    }

    // False once Cancel was pressed.
    bool Step() {
        // Without a dialog the answer is true every time, so hidden progress can never stop a
        // layout.
        if (!dialog_)
            return true;
        if (dialog_->maximum() > 0)
            dialog_->setValue(std::min(dialog_->value() + 1, dialog_->maximum()));
        // Handlers of pending events run inside this call, in the middle of a layout. The dialog
        // is application modal, which keeps the user from operating other windows meanwhile.
        QCoreApplication::processEvents();
        return !dialog_->wasCanceled();
    }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// The font height and weight are only stored here; the font itself is made when something first
// needs it.
TQRLabel::TQRLabel(int left, int top, int width, int height, int fontHeight, bool bold)
    : fontHeight_(fontHeight), bold_(bold) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

TQRLabel::~TQRLabel() = default;

// Made once and kept, so the reference stays good as long as the label exists.
const QFont& TQRLabel::Font() const {
    if (!font_)
        font_ = DesignFont(QStringLiteral("Arial"), fontHeight_, bold_);
    return *font_;
}

// For a label that does not size itself only the text changes, and the box stays as designed.
void TQRLabel::SetCaption(const QString& caption) {
    caption_ = caption;
    if (!AutoSize)
        return;
    const QFontMetricsF metrics(Font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(caption)));
    // Must run before Width is overwritten, as it needs the old width to hold the right edge. With
    // Left 94 and Width 83, a new text 90 wide moves Left to 94 + 83 - 90 = 87, and the edge stays
    // at 177. Other alignments keep their left edge.
    if (Alignment == taRightJustify)
        Left += Width - width;
    Width = width;
    Height = static_cast<int>(std::ceil(metrics.height()));
}

// Draws the caption in one of two ways: text that wraps, has outer blanks or contains breaks goes
// through drawText, all other text through a cached layout. Both have to place it identically, so
// a change to alignment belongs in both branches. The early return for an empty caption also
// protects the front() and back() calls below, which need at least one character.
void TQRLabel::Print(QPainter& painter, double bandTop) {
    // A band's unused labels (the columns a schedule does not have) print nothing.
    if (caption_.isEmpty())
        return;
    // The labels of a line mostly share a font and colour; each change costs the PDF writer.
    if (const QFont& font = Font(); painter.font() != font)
        painter.setFont(font);
    if (painter.pen() != QPen(Color))
        painter.setPen(Color);
    const QRectF box(Left, bandTop + Top, Width, Height);
    // A caption of one line without blanks at its ends or breaks is laid out once and drawn
    // from its shaped glyphs as often as it prints, where QPainter::drawText would lay it out
    // anew each time; it lands as drawText places it (top and left, right or centred in the
    // box, not clipped).
    const bool oneLine = !WordWrap && !caption_.front().isSpace() && !caption_.back().isSpace() &&
                         std::none_of(caption_.begin(), caption_.end(), [](QChar c) {
                             return c == u'\n' || c == u'\r' || c == u'\t' ||
                                    c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                         });
    if (!oneLine) {
        const Qt::Alignment horizontal = Alignment == taRightJustify ? Qt::AlignRight
                                         : Alignment == taCenter     ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft;
        painter.drawText(box,
                         horizontal | Qt::AlignTop | Qt::TextDontClip |
                             (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine),
                         caption_);
        return;
    }
    const int dpi = painter.device()->logicalDpiY();
    // The shaped line depends on the text and on the resolution it was shaped for, so a change in
    // either discards it. The same label may be recorded into a picture and later drawn into a PDF
    // with another resolution.
    if (!line_ || lineText_ != caption_ || lineDpi_ != dpi) {
        const QFont font(painter.font(), painter.device());
        line_ = std::make_unique<QTextLayout>(caption_, font);
        line_->setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        option.setTextDirection(painter.layoutDirection());
        line_->setTextOption(option);
        line_->beginLayout();
        QTextLine line = line_->createLine();
        // Wide enough that no caption reaches it, so the text stays on this single line and
        // lineAt(0) below holds all of it.
        line.setLineWidth(0x01000000);
        line_->endLayout();
        lineText_ = caption_;
        lineDpi_ = dpi;
    }
    const QTextLine line = line_->lineAt(0);
    const double advance = line.horizontalAdvance();
    // The offset is measured from the box's left edge. Centred text 40 units wide in a box of 82
    // starts at 21; text wider than its box gets a negative offset and sticks out equally on both
    // sides.
    const double x = Alignment == taRightJustify ? box.width() - advance
                     : Alignment == taCenter     ? (box.width() - advance) / 2
                                                 : 0;
    line.draw(&painter, QPointF(box.x() + x, box.y()));
}

// Measures the caption wrapped at the current Width, so Width must be final before this is called.
// The height of 1e6 merely leaves room for every line.
int TQRLabel::WrappedHeight() const {
    const QFontMetricsF metrics(Font());
    const QRectF lines =
        metrics.boundingRect(QRectF(0, 0, Width, 1e6), Qt::AlignTop | Qt::TextWordWrap, caption_);
    return static_cast<int>(std::ceil(lines.height()));
}

TQRShape::TQRShape(TShapeType shape, int left, int top, int width, int height) : Shape(shape) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

// Sets its own pen and brush and does not restore them, which is why a label compares the
// painter's pen with its own colour before drawing.
void TQRShape::Print(QPainter& painter, double bandTop) {
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    const double top = bandTop + Top;
    if (Shape == qrsHorLine) {
        const double y = top + Height / 2.0;
        painter.drawLine(QPointF(Left, y), QPointF(Left + Width, y));
    } else {
        // The pen is one unit wide and centred on the path, so the half-unit inset keeps the
        // stroke inside the box: a box at 50 with width 90 is outlined from 50.5 to 139.5 and
        // covers 50 to 140.
        painter.drawRect(QRectF(Left + 0.5, top + 0.5, Width - 1.0, Height - 1.0));
    }
}

TQRSysData::TQRSysData(int left, int top, int fontHeight) : TQRLabel(left, top, 0, 0, fontHeight) {
    AutoSize = true;
}

// The caption is made anew on every print, so the time shown is that of drawing the band, not of
// building the report. AutoSize then fits the box to the new text.
void TQRSysData::Print(QPainter& painter, double bandTop) {
    SetCaption(Text.arg(FormatDateTimeC(QDateTime::currentDateTime())));
    TQRLabel::Print(painter, bandTop);
}

// A moment at exactly midnight is shown as a date alone; one second later the time appears after a
// space.
QString FormatDateTimeC(const QDateTime& moment) {
    const RegionalSettings& regional = Regional();
    const QLocale locale;
    QString text = locale.toString(moment.date(), QString::fromStdString(regional.shortDateFormat));
    if (moment.time() != QTime(0, 0))
        text +=
            u' ' + locale.toString(moment.time(), QString::fromStdString(regional.longTimeFormat));
    return text;
}

// Elements are drawn in their stored order, so a later one covers an earlier one where they
// overlap.
void TQRBand::Print(QPainter& painter, double top) {
    for (const auto& element : elements_)
        element->Print(painter, top);
}

QSizeF ReportPaper::Sheet() const {
    const QSizeF points = pageSize.size(QPageSize::Point);
    return points * (kDesignDpi / kPointsPerInch);
}

// The whole sheet counts as printable here, since no printer's margins are known for it.
ReportPaper PaperOf(const QPageSize& pageSize) {
    ReportPaper paper{pageSize, {}};
    paper.printable = QRectF(QPointF(0, 0), paper.Sheet());
    return paper;
}

// Having no printer is no error at this point: the pages can still be shown or saved, so the
// locale's usual sheet is taken.
ReportPaper DefaultPaper() {
    const std::optional<ReportPaper> printer = PrinterPaper();
    return printer ? *printer : PaperOf(LocalePageSize());
}

void TQRPrinter::SetProgressDelay(int milliseconds) {
    progressDelay = milliseconds;
}

int TQRPrinter::ProgressDelay() {
    return progressDelay;
}

// The print part drives the job through two callbacks. `started` creates the progress window and
// has to come before the first `drawPage`, which uses that window without checking for it. Both
// refer to local variables, so the job must be finished when the entry point returns.
void TQRPrinter::Print() const {
    std::optional<ReportProgress> progress;
    print_part::Job job;
    job.documentName = documentName_;
    job.creator = QString::fromUtf8(build::ProductTitle);
    job.pages = PageCount();
    job.started = [&] {
        progress.emplace(
            Title,
            QCoreApplication::translate("ReportEngine", "Printing report %1",
                                        "the progress window's text; %1 is the report's title, "
                                        "\"of Results\" for the payment chart")
                .arg(documentName_),
            PageCount(), true);
    };
    job.drawPage = [&](QPainter& painter, int page, double dpi) {
        // The printer's resolution over the design's gives the scale: at 600 dots per inch and 96
        // units per inch, one unit is 6.25 dots.
        DrawPage(painter, Page(page), dpi / kDesignDpi);
        return progress->Step();
    };
    QString printer;
    switch (PrintPart<print_part::PrintEntry>(print_part::kPrintEntry)(job, printer)) {
    case print_part::Outcome::Printed:
        return;
    case print_part::Outcome::NoPrinter:
        throw EPrintError(NoPrinter(subject_).toStdString());
    case print_part::Outcome::Refused:
        break;
    }
    throw EPrintError(PrinterRefused(printer, subject_).toStdString());
}

// With livePdf_ set the report is laid out afresh into the file; otherwise the recorded pages are
// replayed, and `pageSize` sets the sheet without moving anything on it.
void TQRPrinter::WritePdf(const QString& fileName, const QPageSize& pageSize) const {
    if (livePdf_) {
        livePdf_(fileName, pageSize);
        return;
    }
    WritePdfFile(fileName, pageSize, documentName_,
                 [this](QPdfWriter& writer, QPainter& painter, double scale) {
                     for (int n = 1; n <= PageCount(); ++n) {
                         // The writer already stands on its first page, so a new one is begun only
                         // before the second and later pages.
                         if (n > 1)
                             writer.newPage();
                         DrawPage(painter, Page(n), scale);
                     }
                 });
}

// Playing a picture makes Qt scale it by the ratio of the device's resolution to the picture's.
// Dividing by that ratio leaves exactly `scale`: for a picture at 96 on a device at 1200, `played`
// is 12.5, so a wanted scale of 12.5 sets the painter to 1.
void DrawPage(QPainter& painter, const QPicture& page, double scale) {
    const double played = painter.device()->logicalDpiX() / double(page.logicalDpiX());
    painter.save();
    painter.scale(scale / played, scale / played);
    painter.drawPicture(0, 0, page);
    painter.restore();
}

// The report keeps ownership; the returned pointer remains valid while the report holds the band,
// even when more bands are added.
TQRBand* TQuickReport::AddBand(TQRBandType type, int height) {
    bands_.push_back(std::make_unique<TQRBand>(type, height));
    return bands_.back().get();
}

// Returns the first band of that type, so a second one added with the same type would not be
// printed. Null means the report has none.
TQRBand* TQuickReport::Band(TQRBandType type) const {
    for (const auto& band : bands_)
        if (band->BandType == type)
            return band.get();
    return nullptr;
}

// Returns true when all pages were made, false when BeforePrint declined or a progress step
// reported Cancel. Even after a Cancel the open page is closed, so calls to the target's begin and
// end stay paired.
bool TQuickReport::LayOut(const ReportPaper& paper, ReportProgress& progress, PageTarget& target) {
    bool printReport = true;
    if (BeforePrint)
        BeforePrint(printReport);
    if (!printReport)
        return false;

    TQRBand* const title = Band(rbTitle);
    TQRBand* const header = Band(rbPageHeader);
    TQRBand* const detail = Band(rbDetail);
    TQRBand* const footer = Band(rbPageFooter);
    // Detail bands have to end above this height. For a printable height of 1056 and a footer of
    // 109 it is 947.
    const double footerTop = paper.printable.height() - (footer ? footer->Height : 0);

    QPainter* painter = nullptr;
    int pages = 0;
    double y = 0;
    // Prints a band at `y` and moves `y` down by its height. A missing band, or one whose handler
    // clears printBand, takes no space but still counts as a progress step.
    const auto print = [&](TQRBand* band) {
        if (band) {
            bool printBand = true;
            if (band->BeforePrint)
                band->BeforePrint(printBand);
            if (printBand) {
                band->Print(*painter, y);
                y += band->Height;
            }
        }
        return progress.Step();
    };
    const auto beginPage = [&] {
        painter = &target.begin();
        painter->setRenderHint(QPainter::Antialiasing);
        // The first page starts at the top of the printable area, later ones at PageTop, and only
        // the first gets the title.
        y = pages == 0 ? 0 : PageTop;
        if (pages == 0 && TitleBeforeHeader)
            return print(title) && print(header);
        if (pages == 0)
            return print(header) && print(title);
        return print(header);
    };
    const auto endPage = [&] {
        // The footer sits at the bottom however few rows the page has.
        y = footerTop;
        const bool going = print(footer);
        target.end();
        // A null painter marks that no page is open; the check after the loop relies on it.
        painter = nullptr;
        ++pages;
        return going;
    };

    bool going = beginPage();
    bool moreData = true;
    while (going && detail && OnNeedData) {
        // The data is fetched before the page break is decided, so if a new page begins, the
        // header's handler runs when the detail labels already hold the next row.
        OnNeedData(moreData);
        if (!moreData)
            break;
        // The handler must set this to true for every further row. One that leaves it alone prints
        // a single detail band, because it starts out true only for the first call.
        moreData = false;
        // With y at 0 the page has nothing on it yet, so a band too tall for any page is printed
        // there instead of leaving an empty page before it.
        if (y + detail->Height > footerTop && y > 0)
            going = endPage() && beginPage();
        going = going && print(detail);
    }
    // endPage stands first so that it runs even when `going` is false; the other way round, a
    // cancelled page would stay open with its painter active.
    if (painter)
        going = endPage() && going;
    return going;
}

// Gives back no pages at all when the layout stops early, so a caller never receives part of a
// report.
std::optional<TQRPrinter> TQuickReport::Record(const ReportPaper& paper, ReportProgress& progress) {
    TQRPrinter printer;
    printer.paper_ = paper;
    printer.documentName_ = ReportTitle;
    printer.pdfName_ = PdfName;
    printer.subject_ = Subject;
    QPicture picture;
    QPainter painter;
    PageTarget target{[&]() -> QPainter& {
                          // A fresh picture for each page; reusing the old one would mix up the
                          // pages. The painter must be ended before the picture is stored, as its
                          // recording is complete only then.
                          picture = QPicture();
                          painter.begin(&picture);
                          return painter;
                      },
                      [&] {
                          painter.end();
                          printer.pages_.push_back(picture);
                      }};
    if (!LayOut(paper, progress, target))
        return std::nullopt;
    return printer;
}

// Paints straight into the file without recording pictures. The hidden progress cannot cancel the
// layout.
void TQuickReport::WritePdf(const ReportPaper& paper, const QString& fileName) {
    ReportProgress progress(QString(), QString(), 0, false);
    WritePdfFile(fileName, paper.pageSize, ReportTitle,
                 [&](QPdfWriter& writer, QPainter& painter, double scale) {
                     bool first = true;
                     PageTarget target{[&]() -> QPainter& {
                                           if (!first)
                                               writer.newPage();
                                           first = false;
                                           // One painter serves the whole file, so each page is
                                           // wrapped in save and restore: otherwise the scale
                                           // would multiply from page to page, and pens and fonts
                                           // would carry over.
                                           painter.save();
                                           painter.scale(scale, scale);
                                           return painter;
                                       },
                                       [&] {
                                           painter.restore();
                                       }};
                     LayOut(paper, progress, target);
                 });
}

// Makes the pages without a window, on the paper given; empty only if the report's BeforePrint
// declines.
std::optional<TQRPrinter> TQuickReport::Prepare(const ReportPaper& paper) {
    ReportProgress progress(QString(), QString(), 0, false);
    return Record(paper, progress);
}

// The inner block closes the progress window before the pages are returned. An empty result means
// that the user cancelled or the report declined.
std::optional<TQRPrinter> TQuickReport::MakePages(const QString& title) {
    const ReportPaper paper = DefaultPaper();
    std::optional<TQRPrinter> pages;
    {
        ReportProgress progress(
            title,
            QCoreApplication::translate("ReportEngine", "Preparing report %1",
                                        "the progress window's text; %1 is the report's title, "
                                        "\"of Results\" for the payment chart")
                .arg(ReportTitle),
            0, true);
        pages = Record(paper, progress);
    }
    if (!pages)
        return std::nullopt;
    pages->Title = title;
    // A PDF of the pages is laid out again straight into the file when the report asks for it.
    if (PdfFromReport)
        pages->livePdf_ = [this, paper](const QString& fileName, const QPageSize& pageSize) {
            // On the same sheet the printer's printable area is kept, so the PDF breaks its pages
            // where the preview did; on another size the whole sheet is used and breaks may move.
            WritePdf(pageSize.isEquivalentTo(paper.pageSize) ? paper : PaperOf(pageSize), fileName);
        };
    return pages;
}

} // namespace quorbel
