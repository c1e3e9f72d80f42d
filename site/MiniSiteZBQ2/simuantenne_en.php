<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=360">
<title>korvane — Antenna</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="side">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Virtual tuning</span></header>
<h1>Choose an antenna</h1>
<p>Click a design: it is placed halfway between the wheels, at about roof height. Then move it into place with the arrows or the mouse.</p>
<div class="catalogue two">
<a class="item" href="app:anten_aileron_requin.bmp_" title="Shark fin"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/aileron_requin.bmp" width="140" height="77" alt=""></span><span>Shark fin</span></a>
<a class="item" href="app:anten_requin_rouge.bmp_" title="Red shark fin"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/requin_rouge.bmp" width="140" height="77" alt=""></span><span>Red shark fin</span></a>
<a class="item" href="app:anten_fouet.bmp_" title="Whip"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/fouet.bmp" width="21" height="84" alt=""></span><span>Whip</span></a>
<a class="item" href="app:anten_courte.bmp_" title="Stubby"><span class="paper tall"><img class="upright" src="../MiniSiteZBQ/images/antenne/courte.bmp" width="42" height="84" alt=""></span><span>Stubby</span></a>
</div>

<div class="footer-links"><a class="link" href="index_ok_en.php">← Back to the menu</a></div>
</body>
</html>
