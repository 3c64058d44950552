#pragma once
// The name tables an editor shows: the caller's, or the built-in Czech ones when it gave none.

struct TNazvyKonstant;

const TNazvyKonstant& EditorNames(const TNazvyKonstant* names);
