<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>korvane</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="box">
<span class="title">Disques · Discs (mm)</span>
<div class="discs"><a class="button" href="app:d280" title="Disque · Disc 280 mm">280</a><a class="button" href="app:d290" title="Disque · Disc 290 mm">290</a><a class="button" href="app:d300" title="Disque · Disc 300 mm">300</a><a class="button" href="app:d310" title="Disque · Disc 310 mm">310</a><a class="button" href="app:d320" title="Disque · Disc 320 mm">320</a><a class="button" href="app:d330" title="Disque · Disc 330 mm">330</a><a class="button" href="app:d340" title="Disque · Disc 340 mm">340</a><a class="button" href="app:d350" title="Disque · Disc 350 mm">350</a><a class="button" href="app:d360" title="Disque · Disc 360 mm">360</a><a class="button" href="app:d370" title="Disque · Disc 370 mm">370</a><a class="button" href="app:d380" title="Disque · Disc 380 mm">380</a></div>
<div class="line"><span class="caption">Étriers Calipers</span>
<a class="caliper" href="app:disque_rouge" title="Rouge · Red" style="background:#d2232a"></a>
<a class="caliper" href="app:disque_jaune" title="Jaune · Yellow" style="background:#f2c40f"></a>
<a class="caliper" href="app:disque_bleu" title="Bleu · Blue" style="background:#1f5fd1"></a>
<a class="caliper" href="app:disque_noir" title="Noir · Black" style="background:#111"></a>
<a class="button" href="app:inversion_disque" title="Inverser les étriers · Swap calipers">⇄</a>
</div>
<div class="line"><span class="caption">Jantes Rims</span>
<a class="button" href="app:wheel_up1" title="1 pouce de plus · 1 inch larger">+1″</a>
<a class="button" href="app:wheel_up2" title="2 pouces de plus · 2 inches larger">+2″</a>
<a class="button" href="app:wheel_up3" title="3 pouces de plus · 3 inches larger">+3″</a>
</div>
</body>
</html>
