OziExplorer Track Point File Version 2.1
WGS 84
Altitude is in Feet
Reserved 3
0,2,255,Okruh,0,0,2,8421376
0
49.000000,16.000000,1,1640.4,,,
49.010000,16.010000,0,1706.0,,,
49.020000,16.020000,0,1771.7,,,
