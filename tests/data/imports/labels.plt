OziExplorer Track Point File Version 2.1
WGS 84
Altitude is in Feet
Reserved 3
0,2,255,Snehostopy snehostopy.example.net/snehostopy ,0,0,2,8421376
3
  48.500000,  15.500000,1, -777.0, 0.0000000,,
  48.600000,  15.600000,1, -777.0, 0.0000000,,
  48.700000,  15.700000,0, -777.0, 0.0000000,,
