SQ(a)=a*a
F(x)=x+1
CUBE(a)=a*a*a
