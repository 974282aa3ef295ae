#include "SchedulePicture.h"

#include "NumberFormat.h"
#include "RegionalState.h"
#include "ScheduleColumns.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace quorbel::schedule_picture {
namespace {

// The top of a value axis: a round figure at or above the largest value.
qreal RoundUp(qreal value) {
    if (value <= 0)
        return 1;
    const qreal magnitude = std::pow(10.0, std::floor(std::log10(value)));
    for (const qreal step : {1.0, 1.2, 1.6, 2.0, 2.4, 3.0, 4.0, 5.0, 6.0, 8.0})
        if (step * magnitude >= value)
            return step * magnitude;
    return 10 * magnitude;
}

constexpr int kAmountSteps = 5;

// An amount axis from 0 to `top` labelled in the regional currency form, without cents, in
// `steps` steps.
void LabelAmounts(QCategoryAxis* axis, qreal top, int steps = kAmountSteps) {
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setRange(0, top);
    for (int step = 0; step <= steps; ++step) {
        const qreal value = top * step / steps;
        axis->append(QString::fromStdString(FormatCurrency(value, 15, 0, Regional())), value);
    }
}

// An axis of amounts in a smaller font, each label at its value.
QCategoryAxis* AmountAxis(QChart* chart) {
    auto* axis = new QCategoryAxis(chart);
    QFont amounts = axis->labelsFont();
    amounts.setPointSizeF(amounts.pointSizeF() * 0.85);
    axis->setLabelsFont(amounts);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    return axis;
}

// The legend and the year scale say what the schedule's columns say.
QString Heading(ScheduleColumn column, bool byYear = false) {
    return QString::fromStdString(ColumnHeading(column, byYear));
}

class TSchedulePicture : public QChartView {
public:
    // Made with its own chart: the default one would be dropped by setChart and never freed.
    explicit TSchedulePicture(QWidget* parent) : QChartView(new QChart, parent) {
        QChart* chart = this->chart();
        chart->setTitle(QCoreApplication::translate(
            "SchedulePicture", "Balance and each year's interest and principal"));
        chart->legend()->setAlignment(Qt::AlignBottom);
        yearSeries_ = new QStackedBarSeries(chart);
        balanceSeries_ = new QLineSeries(chart);
        balanceSeries_->setName(Heading(ScheduleColumn::Balance));
        balanceSeries_->setPen(QPen(QColor(200, 30, 30), 2));
        chart->addSeries(yearSeries_);
        chart->addSeries(balanceSeries_);
        // The bars stand on categories, which would label every year; the years are read
        // from a value axis over the same span, with a label every few years.
        yearAxis_ = new QBarCategoryAxis(chart);
        yearAxis_->setVisible(false);
        yearScale_ = new QValueAxis(chart);
        yearScale_->setTitleText(Heading(ScheduleColumn::Number, true));
        yearScale_->setLabelFormat(QStringLiteral("%d"));
        yearScale_->setTickType(QValueAxis::TicksDynamic);
        yearScale_->setTickAnchor(0);
        yearScale_->setGridLineVisible(false);
        paidAxis_ = AmountAxis(chart);
        paidAxis_->setTitleText(QCoreApplication::translate("SchedulePicture", "Paid in the year"));
        // The legend names the balance line; without a title of its own the axis keeps the
        // room its amounts need, so they are not cut short.
        balanceAxis_ = AmountAxis(chart);
        chart->addAxis(yearAxis_, Qt::AlignBottom);
        chart->addAxis(yearScale_, Qt::AlignBottom);
        chart->addAxis(paidAxis_, Qt::AlignLeft);
        chart->addAxis(balanceAxis_, Qt::AlignRight);
        yearSeries_->attachAxis(yearAxis_);
        yearSeries_->attachAxis(paidAxis_);
        balanceSeries_->attachAxis(yearScale_);
        balanceSeries_->attachAxis(balanceAxis_);
        setRenderHint(QPainter::Antialiasing);
        // Below this the chart leaves its axes too little room for any label.
        setMinimumSize(380, 260);
        connect(chart, &QChart::plotAreaChanged, this, &TSchedulePicture::SpaceLabels);
    }

    void Draw(const std::vector<ScheduleYear>& years, Cents loan) {
        QStringList categories;
        auto* interest = new QBarSet(Heading(ScheduleColumn::Interest));
        interest->setColor(QColor(240, 160, 40));
        auto* principal = new QBarSet(Heading(ScheduleColumn::Principal));
        principal->setColor(QColor(50, 110, 190));
        QList<QPointF> balance;
        qreal mostPaid = 0;
        for (const ScheduleYear& year : years) {
            categories << QString::number(year.year);
            interest->append(static_cast<qreal>(year.interest) / 100);
            principal->append(static_cast<qreal>(year.principal) / 100);
            balance << QPointF(year.year, static_cast<qreal>(year.balance) / 100);
            mostPaid = std::max(mostPaid, static_cast<qreal>(year.interest + year.principal) / 100);
        }
        yearSeries_->clear();
        yearSeries_->append({interest, principal});
        balanceSeries_->replace(balance);
        yearAxis_->setCategories(categories);
        // Loan years run from 1, calendar years from the first payment's.
        const auto count = static_cast<qreal>(years.size());
        const qreal first = years.empty() ? 1 : years.front().year;
        yearScale_->setRange(first - 0.5, first + count - 0.5);
        years_ = static_cast<int>(years.size());
        lastYear_ = static_cast<int>(first) + years_ - 1;
        paidTop_ = RoundUp(mostPaid);
        balanceTop_ = RoundUp(static_cast<qreal>(loan) / 100);
        amountSteps_ = 0;
        yearStep_ = 0;
        SpaceLabels(chart()->plotArea());
    }

private:
    // As many labels as the plot has room for side by side, and one above the other: a
    // label is left out rather than cut short.
    void SpaceLabels(const QRectF& plot) {
        const QFontMetricsF years(yearScale_->labelsFont());
        const qreal yearRoom = years.horizontalAdvance(QString::number(lastYear_)) * 1.5;
        int yearStep = 1;
        for (const int step : {1, 2, 5, 10, 20, 50}) {
            yearStep = step;
            if (years_ <= 8 * step && (years_ / step + 1) * yearRoom <= plot.width())
                break;
        }
        const qreal amountRoom = QFontMetricsF(paidAxis_->labelsFont()).height() * 1.6;
        const int amountSteps =
            std::clamp(static_cast<int>(plot.height() / amountRoom), 1, kAmountSteps);
        if (yearStep != yearStep_) {
            yearStep_ = yearStep;
            yearScale_->setTickInterval(yearStep);
        }
        if (amountSteps != amountSteps_) {
            amountSteps_ = amountSteps;
            LabelAmounts(paidAxis_, paidTop_, amountSteps);
            LabelAmounts(balanceAxis_, balanceTop_, amountSteps);
        }
    }

    int years_ = 0;
    int lastYear_ = 0;
    qreal paidTop_ = 1;
    qreal balanceTop_ = 1;
    int yearStep_ = 0;
    int amountSteps_ = 0;
    QStackedBarSeries* yearSeries_ = nullptr;
    QLineSeries* balanceSeries_ = nullptr;
    QBarCategoryAxis* yearAxis_ = nullptr;
    QValueAxis* yearScale_ = nullptr;
    QCategoryAxis* paidAxis_ = nullptr;
    QCategoryAxis* balanceAxis_ = nullptr;
};

QChartView* Create(QWidget* parent) {
    return new TSchedulePicture(parent);
}

void Draw(QChartView* view, const std::vector<ScheduleYear>& years, Cents loan) {
    static_cast<TSchedulePicture*>(view)->Draw(years, loan);
}

QChartView* Comparison(QWidget* parent, const std::vector<ComparedYears>& loans) {
    auto* chart = new QChart();
    chart->setTitle(
        QCoreApplication::translate("SchedulePicture", "Balance and cumulative cost, by year"));
    auto* years = new QValueAxis(chart);
    years->setLabelFormat(QStringLiteral("%d"));
    years->setTitleText(QCoreApplication::translate("SchedulePicture", "Year"));
    chart->addAxis(years, Qt::AlignBottom);
    QCategoryAxis* amounts = AmountAxis(chart);
    chart->addAxis(amounts, Qt::AlignLeft);
    // Colours a reader tells apart, also in print.
    const QColor colours[] = {QColor(50, 110, 190), QColor(200, 80, 30), QColor(40, 140, 70),
                              QColor(130, 60, 160)};
    qreal top = 0;
    std::size_t most = 0;
    for (std::size_t i = 0; i < loans.size(); ++i) {
        const ComparedYears& loan = loans[i];
        auto* balance = new QLineSeries(chart);
        auto* cost = new QLineSeries(chart);
        balance->setName(QString::fromStdString(loan.name) + QStringLiteral(": ") +
                         Heading(ScheduleColumn::Balance));
        cost->setName(QString::fromStdString(loan.name) + QStringLiteral(": ") +
                      QCoreApplication::translate("SchedulePicture", "cost so far"));
        for (std::size_t y = 0; y < loan.balance.size(); ++y) {
            balance->append(static_cast<qreal>(y + 1), static_cast<qreal>(loan.balance[y]) / 100);
            cost->append(static_cast<qreal>(y + 1), static_cast<qreal>(loan.cost[y]) / 100);
            top = std::max({top, static_cast<qreal>(loan.balance[y]) / 100,
                            static_cast<qreal>(loan.cost[y]) / 100});
        }
        most = std::max(most, loan.balance.size());
        QPen solid(colours[i % 4], 2);
        balance->setPen(solid);
        QPen dashed = solid;
        dashed.setStyle(Qt::DashLine);
        cost->setPen(dashed);
        for (QLineSeries* series : {balance, cost}) {
            chart->addSeries(series);
            series->attachAxis(years);
            series->attachAxis(amounts);
        }
    }
    years->setRange(1, std::max<qreal>(2, static_cast<qreal>(most)));
    LabelAmounts(amounts, RoundUp(top));
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(380, 260);
    return view;
}

} // namespace
} // namespace quorbel::schedule_picture

extern "C" __attribute__((visibility("default"))) const quorbel::schedule_picture::Api*
quorbel_schedule_picture() {
    static const quorbel::schedule_picture::Api api{quorbel::schedule_picture::Create,
                                                    quorbel::schedule_picture::Draw,
                                                    quorbel::schedule_picture::Comparison};
    return &api;
}
