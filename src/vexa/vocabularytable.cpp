/*
 * Linear look-ups over constant vocabulary rows by label, key or identifier, each returning the
 * first match in table order. Translations between the three are built on these look-ups, and a
 * label list drops repeated labels.
 */
#include "vocabularytable.h"

namespace gui::vexa
{

const VocabularyRow* VocabularyTable::FindByLabel(const QString& rqsLabel) const
{
    for (const VocabularyRow& rRow : *this)
    {
        // Exact, case-sensitive comparison of the row's Latin-1 text with the query, so a query
        // differing only in case finds nothing.
        if (QLatin1String(rRow.pLabel) == rqsLabel)
            return &rRow;
    }
    return nullptr;
}

const VocabularyRow* VocabularyTable::FindByKey(const QString& rqsKey) const
{
    for (const VocabularyRow& rRow : *this)
    {
        if (QLatin1String(rRow.pKey) == rqsKey)
            return &rRow;
    }
    return nullptr;
}

const VocabularyRow* VocabularyTable::FindById(std::int32_t iId) const
{
    for (const VocabularyRow& rRow : *this)
    {
        // With duplicate identifiers only the first row is ever found.
        if (rRow.iId == iId)
            return &rRow;
    }
    return nullptr;
}

QString VocabularyTable::KeyOfLabel(const QString& rqsLabel) const
{
    const VocabularyRow* pRow = FindByLabel(rqsLabel);
    return pRow ? pRow->Key() : QString();
}

QString VocabularyTable::LabelOfKey(const QString& rqsKey) const
{
    const VocabularyRow* pRow = FindByKey(rqsKey);
    return pRow ? pRow->Label() : QString();
}

std::int32_t VocabularyTable::IdOfLabel(const QString& rqsLabel) const
{
    const VocabularyRow* pRow = FindByLabel(rqsLabel);
    // 0 is the not-found result, as the header promises.
    return pRow ? pRow->iId : 0;
}

std::int32_t VocabularyTable::IdOfKey(const QString& rqsKey) const
{
    const VocabularyRow* pRow = FindByKey(rqsKey);
    return pRow ? pRow->iId : 0;
}

QString VocabularyTable::LabelOfId(std::int32_t iId) const
{
    const VocabularyRow* pRow = FindById(iId);
    return pRow ? pRow->Label() : QString();
}

QStringList VocabularyTable::Labels() const
{
    QStringList labels;
    for (const VocabularyRow& rRow : *this)
    {
        const QString qsLabel = rRow.Label();
        // Several keys may share one label, and only the label's first occurrence is kept: rows
        // labelled A, A, B yield A, B.
        if (!labels.contains(qsLabel))
            labels.append(qsLabel);
    }
    return labels;
}

} // namespace gui::vexa
