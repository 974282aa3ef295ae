#pragma once
#include "Alignment.h"
#include "Exceptions.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPageSize>
#include <QPicture>

#include <QRectF>
#include <QString>
#include <optional>

#include <functional>
#include <memory>
#include <vector>

class QDateTime;
class QPainter;
class QTextLayout;

// A small banded report engine: bands of labels, shapes and system data laid out page by
// page in design units (96 to the inch), each page recorded as a picture into the report's
// pages, which the print preview is given to show, print on the default printer or write as
// PDF.
namespace quorbel {

inline constexpr double kDesignDpi = 96.0;

// The printer would not take the job (or there is none); the message says what to do.
class EPrintError : public Exception {
public:
    using Exception::Exception;
};

// An element of a band; its position counts from the band's top left.
class TQRPrintable {
public:
    virtual ~TQRPrintable() = default;
    virtual void Print(QPainter& painter, double bandTop) = 0;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

class TQRLabel : public TQRPrintable {
public:
    TQRLabel(int left, int top, int width, int height, int fontHeight, bool bold = false);
    ~TQRLabel() override;

    // Sized to its text: setting the caption re-measures it, keeping the left edge, or the
    // right edge when right-aligned.
    bool AutoSize = false;
    // Broken at blanks into as many lines of Width as the caption needs (see WrappedHeight).
    bool WordWrap = false;
    TAlignment Alignment = taLeftJustify;
    QColor Color = Qt::black;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QFont& Font() const;
    // The height the caption takes broken into lines of Width.
    int WrappedHeight() const;
    void Print(QPainter& painter, double bandTop) override;

private:
    QString caption_;
    int fontHeight_;
    bool bold_;
    // Made on first use, once the design fonts are mapped; a label prints many times.
    mutable std::optional<QFont> font_;
    // The caption laid out as one line for the device last printed on, kept while the
    // caption stays: a column of a schedule shows the same amount on many lines.
    std::unique_ptr<QTextLayout> line_;
    QString lineText_;
    int lineDpi_ = 0;
};

enum TShapeType { qrsHorLine, qrsRectangle };

// A horizontal rule through the middle of its box, or the box's outline with a clear brush.
class TQRShape : public TQRPrintable {
public:
    TQRShape(TShapeType shape, int left, int top, int width, int height);
    TShapeType Shape;
    void Print(QPainter& painter, double bandTop) override;
};

enum TQRSysDataType { qrsDateTime };

// Its text with "%1" replaced by the data at the moment it is printed; sized to the result.
class TQRSysData : public TQRLabel {
public:
    TQRSysData(int left, int top, int fontHeight);
    TQRSysDataType Data = qrsDateTime;
    QString Text;
    void Print(QPainter& painter, double bandTop) override;
};

// The locale's short date and long time from the regional settings, the time left out at
// midnight exactly.
QString FormatDateTimeC(const QDateTime& moment);

// What a report is, as its messages name it.
enum class TQRSubject { Chart, Schedule, Comparison };

enum TQRBandType { rbTitle, rbPageHeader, rbDetail, rbPageFooter };

class TQRBand {
public:
    TQRBand(TQRBandType type, int height) : BandType(type), Height(height) {}

    template <typename Element, typename... Args> Element* Add(Args&&... args) {
        auto element = std::make_unique<Element>(std::forward<Args>(args)...);
        Element* raw = element.get();
        elements_.push_back(std::move(element));
        return raw;
    }
    void Print(QPainter& painter, double top);

    TQRBandType BandType;
    int Height;
    // Before each printing; false leaves the band out.
    std::function<void(bool& printBand)> BeforePrint;

private:
    std::vector<std::unique_ptr<TQRPrintable>> elements_;
};

// A page in design units: the whole sheet and the area the printer can print on. Bands
// start at the printable area's top left.
struct ReportPaper {
    QPageSize pageSize;
    QRectF printable;
    QSizeF Sheet() const;
};

// The paper of the default printer, or with none the locale's (Letter in the US, A4
// elsewhere) printable to its edges. A question the program asked of the paper helper
// (PaperHelper.h) is answered here.
ReportPaper DefaultPaper();
// The given paper size, printable to its edges.
ReportPaper PaperOf(const QPageSize& pageSize);

class TQuickReport;

// The prepared pages of one report, as its print command made them: the pages, their paper,
// the report's names, printing and PDF.
class TQRPrinter {
public:
    // The title of the progress windows.
    QString Title;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Page n, 1-based.
    const QPicture& Page(int n) const { return pages_.at(static_cast<std::size_t>(n - 1)); }
    const ReportPaper& Paper() const { return paper_; }
    const QString& DocumentName() const { return documentName_; }
    // The name the preview offers for the pages saved as PDF, without ".pdf".
    const QString& PdfName() const { return pdfName_; }
    // What the pages are, as messages name them.
    TQRSubject Subject() const { return subject_; }

    // Prints every page as one job named after the report title on the default printer,
    // without a print dialog; raises EPrintError when the printer is missing or refuses.
    void Print() const;
    // Writes every page as PDF on `pageSize` (vector text, embedded fonts); raises
    // EFileError naming the file when it cannot be written.
    void WritePdf(const QString& fileName, const QPageSize& pageSize) const;

    // How long the progress window waits before it shows; tests make it show at once.
    static void SetProgressDelay(int milliseconds);
    static int ProgressDelay();

private:
    friend class TQuickReport;
    std::vector<QPicture> pages_;
    // While a report is previewed: writes it as PDF from the report itself.
    std::function<void(const QString& fileName, const QPageSize& pageSize)> livePdf_;
    ReportPaper paper_;
    QString documentName_;
    QString pdfName_;
    TQRSubject subject_ = TQRSubject::Chart;
};

// Plays a page so that one design unit becomes `scale` pixels of the painter's device
// (on top of the painter's own transform). Qt scales a picture by the ratio of the device's
// resolution to the one it was recorded at; this takes that into account.
void DrawPage(QPainter& painter, const QPicture& page, double scale);

class TQuickReport {
public:
    QString ReportTitle;
    // The file name offered when the pages are saved as PDF, without ".pdf".
    QString PdfName;
    // What the report is, as messages name it.
    TQRSubject Subject = TQRSubject::Chart;
    bool TitleBeforeHeader = true;
    // Where the pages after the first start, from the top of the printable area: the first
    // page's title band keeps its own room above what it prints.
    int PageTop = 0;
    // The preview's PDF is laid out again straight into the file instead of replaying the
    // recorded pages: quicker for many pages, but the data is asked for once more.
    bool PdfFromReport = false;
    // The engine lays out one column, portrait, without margins or page frame.
    std::function<void(bool& printReport)> BeforePrint;
    // More data is true before the first call of a report and false before each later one.
    std::function<void(bool& moreData)> OnNeedData;

    TQRBand* AddBand(TQRBandType type, int height);

    // Makes the pages on the default printer's paper with a progress window titled `title`;
    // none when Cancel was pressed or the report was not to be printed. With PdfFromReport
    // their PDF is laid out again from this report, which must outlast them.
    std::optional<TQRPrinter> MakePages(const QString& title);
    // Makes the pages on `paper` without a progress window; none when the report was not to
    // be printed.
    std::optional<TQRPrinter> Prepare(const ReportPaper& paper);
    // Lays the pages out on `paper` straight into a PDF file, without recording them
    // (vector text, embedded fonts); raises EFileError naming the file when it cannot be
    // written.
    void WritePdf(const ReportPaper& paper, const QString& fileName);

private:
    struct PageTarget;
    bool LayOut(const ReportPaper& paper, class ReportProgress& progress, PageTarget& target);
    // The pages on `paper` with this report's names, laid out as pictures.
    std::optional<TQRPrinter> Record(const ReportPaper& paper, ReportProgress& progress);
    TQRBand* Band(TQRBandType type) const;
    std::vector<std::unique_ptr<TQRBand>> bands_;
};

} // namespace quorbel
