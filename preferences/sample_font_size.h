#pragma once
// The label fonts' sizes between the settings store (points at 96 dpi) and the settings
// dialog's sample texts (points scaled to the monitor).

// The size the sample shows for a stored size.
int SampleFontSize(int storedSize, int pixelsPerInch);
// The size to store for what the sample shows. While the sample still shows what the stored
// size gave, the stored size is kept: scaling there and back in whole points would shrink
// it at every confirmation on a monitor above 96 dpi.
int StoredFontSize(int sampleSize, int pixelsPerInch, int storedSize);
