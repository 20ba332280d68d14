#pragma once

#include <QString>

// How a page names its pictures. A page refers to a picture of its project by its bare file name, written as
// an address: what would end the path or start an escape there is escaped.

// The file name a picture reference of a page stands for: the part after its last "/", percent-decoded.
QString PictureNameOf(const QString& reference);
// The reference a page holds for the picture file `name`: the name itself, with "%", "#" and "?" escaped.
QString PictureReferenceOf(const QString& name);
// `value` as a page file holds it inside a double-quoted attribute.
QString AttributeText(const QString& value);
