/*
 * Keeps the document's list of element references in step with where each ElementRef points.
 */
#include "ElementRef.h"

#include "Document.h"
#include "Element.h"

namespace pls::page {

ElementRef& ElementRef::operator=(const ElementRef& other) {
    if (this != &other)
        reset(other.element_);
    return *this;
}

void ElementRef::reset(Element* element) {
    // The reference leaves its old document's list before it is pointed elsewhere; null leaves it
    // in no list.
    if (document_)
        document_->detachElementRef(*this);
    element_ = element;
    document_ = element ? &element->document() : nullptr;
    if (document_)
        document_->attachElementRef(*this);
}

} // namespace pls::page
