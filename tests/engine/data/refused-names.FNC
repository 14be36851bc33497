SQ(x)=x^2
E(a)=a*2
HALF(x)=x/2
sin(x)=x+1
F(,x)=x
G(x)=x*3
