#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace gui::vexa
{

// One choice of the element vocabulary: the identifier the instrument uses, the label the
// editor shows and the key the project file stores.
struct VocabularyRow
{
    std::int32_t iId;
    const char* pLabel;
    const char* pKey;

    QString Label() const { return QString::fromLatin1(pLabel); }
    QString Key() const { return QString::fromLatin1(pKey); }
};

// A read-only table of vocabulary rows over constant storage. Look-ups take the first
// matching row, so a table may hold several keys for one label (old file spellings).
class VocabularyTable
{
public:
    constexpr VocabularyTable(const VocabularyRow* pRows, std::size_t nRows)
        : m_pRows(pRows), m_nRows(nRows)
    {
    }

    const VocabularyRow* begin() const { return m_pRows; }
    const VocabularyRow* end() const { return m_pRows + m_nRows; }
    std::size_t Size() const { return m_nRows; }
    const VocabularyRow& At(std::size_t i) const { return m_pRows[i]; }

    // First row with exactly this label or key; null when there is none.
    const VocabularyRow* FindByLabel(const QString& rqsLabel) const;
    const VocabularyRow* FindByKey(const QString& rqsKey) const;
    const VocabularyRow* FindById(std::int32_t iId) const;

    // Translations that find nothing give identifier 0 and an empty text.
    QString KeyOfLabel(const QString& rqsLabel) const;
    QString LabelOfKey(const QString& rqsKey) const;
    std::int32_t IdOfLabel(const QString& rqsLabel) const;
    std::int32_t IdOfKey(const QString& rqsKey) const;
    QString LabelOfId(std::int32_t iId) const;

    // Every label once, in table order.
    QStringList Labels() const;

private:
    const VocabularyRow* m_pRows;
    std::size_t m_nRows;
};

} // namespace gui::vexa
