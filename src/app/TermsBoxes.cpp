/*
 * Builds the two combo boxes, each item pairing a word to show with its enum value as an int in
 * the item's data. Code that reads a choice can take that data, which doesn't depend on the
 * wording or the position.
 */
#include "TermsBoxes.h"

#include "LoanTerms.h"
#include "TextConvert.h"

#include <QComboBox>
#include <QCoreApplication>

namespace quorbel {

QComboBox* NewFrequencyBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cmbFrequency"));
    // Translations are looked up by context as well as text, so this one must match the
    // translation files' entry.
    box->setAccessibleName(
        QCoreApplication::translate("quorbel::TfrmSchedule", "How often the payment is made"));
    for (Frequency f :
         {Frequency::Monthly, Frequency::SemiMonthly, Frequency::Biweekly, Frequency::Weekly,
          Frequency::AcceleratedBiweekly, Frequency::AcceleratedWeekly})
        box->addItem(FromUtf8(FrequencyWord(f)), static_cast<int>(f));
    return box;
}

QComboBox* NewCompoundingBox(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("cmbCompounding"));
    box->setAccessibleName(
        QCoreApplication::translate("quorbel::TfrmSchedule", "How the rate compounds"));
    // The list's order is the order shown; the first item is current at the start.
    for (Compounding c :
         {Compounding::Payment, Compounding::Monthly, Compounding::SemiAnnual, Compounding::Annual})
        box->addItem(FromUtf8(CompoundingWord(c)), static_cast<int>(c));
    return box;
}

} // namespace quorbel
