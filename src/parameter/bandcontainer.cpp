#include "bandcontainer.h"

namespace parameter
{

bool BandContainer::IsValid() const
{
    if (edges.isEmpty())
        return false;
    float fPrevious = low;
    for (const BandEdge& edge : edges)
    {
        // Written as a negated "greater than" so that NaN makes it invalid too.
        if (!(edge.value > fPrevious))
            return false;
        fPrevious = edge.value;
    }
    return true;
}

} // namespace parameter
