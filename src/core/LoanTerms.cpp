/*
 * Maps payment frequencies and compounding periods to the words users type, to translated words
 * for display and to counts per year. One table per enumeration serves parsing, naming and listing
 * alike, so what is printed by name can be parsed again. The display words are kept apart from the
 * tables, in switches, and may be spelled differently. A new enumerator therefore needs an entry
 * in its table and a case in each switch.
 */
#include "LoanTerms.h"

#include "Translate.h"

#include <array>
#include <utility>

namespace quorbel {
namespace {

// Fixed words for input, not translated. They can differ from the display words: "biweekly" here
// is "bi-weekly" in FrequencyText.
constexpr std::array<std::pair<Frequency, const char*>, 6> kFrequencies = {{
    {Frequency::Monthly, "monthly"},
    {Frequency::SemiMonthly, "semi-monthly"},
    {Frequency::Biweekly, "biweekly"},
    {Frequency::Weekly, "weekly"},
    {Frequency::AcceleratedBiweekly, "accelerated-biweekly"},
    {Frequency::AcceleratedWeekly, "accelerated-weekly"},
}};

constexpr std::array<std::pair<Compounding, const char*>, 4> kCompoundings = {{
    {Compounding::Payment, "payment"},
    {Compounding::Monthly, "monthly"},
    {Compounding::SemiAnnual, "semi-annual"},
    {Compounding::Annual, "annual"},
}};

// A value missing from the table gives an empty string, not null, so the result can be used as
// text without a test.
template <typename Value, std::size_t N>
const char* NameOf(const std::array<std::pair<Value, const char*>, N>& names, Value value) {
    for (const auto& [v, name] : names)
        if (v == value)
            return name;
    return "";
}

// The whole word must match, case included: "Monthly" or "month" finds nothing.
template <typename Value, std::size_t N>
std::optional<Value> ValueOf(const std::array<std::pair<Value, const char*>, N>& names,
                             std::string_view name) {
    for (const auto& [v, n] : names)
        if (name == n)
            return v;
    return std::nullopt;
}

// Follows the order of the table, giving "payment, monthly, semi-annual, annual" for the
// compoundings.
template <typename Value, std::size_t N>
std::string AllNames(const std::array<std::pair<Value, const char*>, N>& names) {
    std::string list;
    for (const auto& entry : names)
        list += (list.empty() ? "" : ", ") + std::string(entry.second);
    return list;
}

// Returns the source text, only marked for translation; FrequencyWord does the lookup.
const char* FrequencyText(Frequency frequency) {
    switch (frequency) {
    case Frequency::Monthly:
        return QT_TRANSLATE_NOOP("LoanTerms", "monthly");
    case Frequency::SemiMonthly:
        return QT_TRANSLATE_NOOP("LoanTerms", "semi-monthly");
    case Frequency::Biweekly:
        return QT_TRANSLATE_NOOP("LoanTerms", "bi-weekly");
    case Frequency::Weekly:
        return QT_TRANSLATE_NOOP("LoanTerms", "weekly");
    case Frequency::AcceleratedBiweekly:
        return QT_TRANSLATE_NOOP("LoanTerms", "accelerated bi-weekly");
    case Frequency::AcceleratedWeekly:
        return QT_TRANSLATE_NOOP("LoanTerms", "accelerated weekly");
    }
    return "";
}

// Uses a context of its own, so "monthly" can be translated differently for compounding than for
// payments. CompoundingWord must look the text up under the same context.
const char* CompoundingText(Compounding compounding) {
    switch (compounding) {
    case Compounding::Payment:
        return QT_TRANSLATE_NOOP("Compounding", "with each payment");
    case Compounding::Monthly:
        return QT_TRANSLATE_NOOP("Compounding", "monthly");
    case Compounding::SemiAnnual:
        return QT_TRANSLATE_NOOP("Compounding", "semi-annually");
    case Compounding::Annual:
        return QT_TRANSLATE_NOOP("Compounding", "annually");
    }
    return "";
}

} // namespace

std::string FrequencyWord(Frequency frequency) {
    return Translate("LoanTerms", FrequencyText(frequency));
}

std::string CompoundingWord(Compounding compounding) {
    return Translate("Compounding", CompoundingText(compounding));
}

// Accelerated frequencies have as many payments as their plain forms. A value outside the
// enumeration counts as monthly.
int PaymentsPerYear(Frequency frequency) {
    switch (frequency) {
    case Frequency::Monthly:
        return 12;
    case Frequency::SemiMonthly:
        return 24;
    case Frequency::Biweekly:
    case Frequency::AcceleratedBiweekly:
        return 26;
    case Frequency::Weekly:
    case Frequency::AcceleratedWeekly:
        return 52;
    }
    return 12;
}

const char* FrequencyName(Frequency frequency) {
    return NameOf(kFrequencies, frequency);
}

const char* CompoundingName(Compounding compounding) {
    return NameOf(kCompoundings, compounding);
}

std::optional<Frequency> ParseFrequency(std::string_view name) {
    return ValueOf(kFrequencies, name);
}

std::optional<Compounding> ParseCompounding(std::string_view name) {
    return ValueOf(kCompoundings, name);
}

std::string FrequencyNames() {
    return AllNames(kFrequencies);
}

std::string CompoundingNames() {
    return AllNames(kCompoundings);
}

// Compounding with each payment follows the payments, 26 times a year for biweekly ones; the
// others ignore `paymentsPerYear`, so semi-annual stays at 2.
int CompoundingsPerYear(Compounding compounding, int paymentsPerYear) {
    switch (compounding) {
    case Compounding::Payment:
        return paymentsPerYear;
    case Compounding::Monthly:
        return 12;
    case Compounding::SemiAnnual:
        return 2;
    case Compounding::Annual:
        return 1;
    }
    return paymentsPerYear;
}

int PaymentsPerYear(const LoanTerms& terms) {
    return PaymentsPerYear(terms.frequency);
}

// With monthly payments both compoundings come to 12 a year in CompoundingsPerYear, so either one
// is accepted.
bool IsTableConvention(const LoanTerms& terms) {
    return terms.frequency == Frequency::Monthly &&
           (terms.compounding == Compounding::Payment || terms.compounding == Compounding::Monthly);
}

} // namespace quorbel
