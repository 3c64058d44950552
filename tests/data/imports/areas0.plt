OziExplorer Track Point File Version 2.1
WGS 84
Altitude is in Feet
Reserved 3
0,2,255,Snehostopy snehostopy.example.net/snehostopy ,0,0,2,8421376
3
  49.000000,  16.000000,1, -777.0, 0.0000000,,
  49.000000,  16.010000,0, -777.0, 0.0000000,,
  49.010000,  16.010000,0, -777.0, 0.0000000,,
