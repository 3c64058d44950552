#pragma once
// The common message box belongs to the model, below the language files: its four captions
// join its language-file section from here.

class TFZprava;

// Gives the box its section "FZprava" with the captions bound to its members.
void BindMessageBoxTexts(TFZprava& box);
