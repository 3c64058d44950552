#pragma once
// The head of every exported page: document type, code page and the style sheet built from
// the appearance settings. The caller goes on with "<body>" and the one "<div>" that holds
// all the content.

#include "output/html_appearance.h"
#include "output/page_conventions.h"

void WritePageHead(THtmlPage& page, const THtmlAppearance& look, const AnsiString& title);
