#pragma once

#include "forms/description.h"
#include "forms/form_class.h"

namespace forms {

class Form;

/// Builds a form's window and controls from a read description; never sees a byte. The
/// description's views (pictures) must outlive the form.
class FormBuilder {
public:
    static void build(Form& form, const Description& description, const FormClass& formClass);
};

} // namespace forms
