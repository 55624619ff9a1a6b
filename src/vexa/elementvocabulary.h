#pragma once

#include "vocabularytable.h"

namespace gui::vexa
{

// The seven choice tables of the Vexa elements, shared read-only by the model and every
// element it creates: items keep a choice's label, the project file its key.
class ElementVocabulary
{
public:
    // The one set of tables of the program.
    static const ElementVocabulary& Shared();

    const VocabularyTable& Fonts() const { return m_fonts; }
    const VocabularyTable& AlarmStyles() const { return m_alarmStyles; }
    // Colour schemes with a low end ("end-low").
    const VocabularyTable& LowEnds() const { return m_lowEnds; }
    const VocabularyTable& ElementTypes() const { return m_elementTypes; }
    // Colour schemes with a high end only ("end-high").
    const VocabularyTable& HighEnds() const { return m_highEnds; }
    const VocabularyTable& EngineTypes() const { return m_engineTypes; }
    const VocabularyTable& Alignments() const { return m_alignments; }

private:
    ElementVocabulary();

    VocabularyTable m_fonts;
    VocabularyTable m_alarmStyles;
    VocabularyTable m_lowEnds;
    VocabularyTable m_elementTypes;
    VocabularyTable m_highEnds;
    VocabularyTable m_engineTypes;
    VocabularyTable m_alignments;
};

} // namespace gui::vexa
