/*
 * Counts references per object and in one program-wide total, which move together.
 */
#include "forms/object.h"

#include <cassert>

namespace forms {
namespace {
std::size_t g_liveReferences = 0;
}

std::size_t liveReferences() {
    return g_liveReferences;
}

void Object::addRef() {
    ++m_references;
    ++g_liveReferences;
}

// Reaching zero deletes nothing; the object's lifetime is managed elsewhere.
void Object::release() {
    assert(m_references > 0);
    --m_references;
    --g_liveReferences;
}

} // namespace forms
