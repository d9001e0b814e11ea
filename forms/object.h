#pragma once
// Objects of the run time are reference-counted; Ref is the one way to hold a reference.

#include <cstddef>
#include <utility>

namespace forms {

/// How many references the run time has handed out and not yet seen released.
std::size_t liveReferences();

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void addRef();
    void release();
    std::size_t referenceCount() const { return m_references; }

private:
    std::size_t m_references = 0;
};

/// A move-only reference: taken on construction, released by the destructor.
template <typename T> class Ref {
public:
    Ref() = default;
    explicit Ref(T* object)
        : m_object(object) {
        if (m_object)
            m_object->addRef();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
        }
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { reset(); }

    void reset() {
        if (T* object = std::exchange(m_object, nullptr))
            object->release();
    }
    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object = nullptr;
};

} // namespace forms
